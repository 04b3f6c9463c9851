/*
 * Decides from three environment variables whether the window can reach a display, and builds the
 * one-line advice to print when it cannot.
 */
#include "app/display_check.h"

#include <cstdlib>

namespace gw::app {
namespace {
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty, so a variable set to an empty string counts the same as an
  // unset one.
  return value == nullptr ? std::string() : std::string(value);
}
}  // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
}

std::optional<std::string> MissingDisplayMessage(const DisplayEnvironment& env) {
  // A chosen platform (offscreen, vnc...) may need no display at all.
  if (!env.qt_qpa_platform.empty() || !env.display.empty() || !env.wayland_display.empty())
    return std::nullopt;
  return "gridwright: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
         "run it in a desktop session or under a virtual one: xvfb-run -a gridwright";
}

}  // namespace gw::app
