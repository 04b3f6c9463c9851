# Headers compile on their own: for each header of a folder, a source file that
# includes nothing else is compiled against the folder's library. The target
# `header_check` builds them all; it is not part of a normal build.
if(NOT TARGET header_check)
  add_custom_target(header_check)
endif()

function(gridwright_header_check folder library)
  file(GLOB _headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  set(_sources)
  foreach(_header IN LISTS _headers)
    get_filename_component(_name ${_header} NAME_WE)
    set(_source ${CMAKE_BINARY_DIR}/header_check/${folder}/${_name}.cpp)
    file(CONFIGURE OUTPUT ${_source} CONTENT "#include \"${folder}/${_name}.h\"\n")
    list(APPEND _sources ${_source})
  endforeach()
  add_library(header_check_${folder} OBJECT EXCLUDE_FROM_ALL ${_sources})
  set_target_properties(header_check_${folder} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(header_check_${folder} PRIVATE ${library})
  add_dependencies(header_check header_check_${folder})
endfunction()
