# The one place for warnings and sanitizers. Every target of the project
# links gridwright_settings.
add_library(gridwright_settings INTERFACE)
target_compile_options(gridwright_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference)
target_include_directories(gridwright_settings INTERFACE ${PROJECT_SOURCE_DIR})

if(GRIDWRIGHT_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(gridwright_settings INTERFACE ${_san})
  target_link_options(gridwright_settings INTERFACE ${_san})
endif()
