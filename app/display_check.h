#pragma once
// The window needs a display. Without one Qt would abort with a long complaint,
// so the program checks first and says in one line what to do instead.
#include <optional>
#include <string>

namespace gw::app {

// The environment variables that decide whether a display can be reached.
struct DisplayEnvironment {
  std::string qt_qpa_platform;  // QT_QPA_PLATFORM
  std::string display;          // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
};

// The environment of this process.
DisplayEnvironment CurrentDisplayEnvironment();

// The one-line message to print when no display is available; empty when a display
// (or a chosen Qt platform) is there.
std::optional<std::string> MissingDisplayMessage(const DisplayEnvironment& env);

}  // namespace gw::app
