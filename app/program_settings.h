#pragma once
// The program's settings between runs: one INI file in the user's configuration
// folder, the same on every platform; tests move it with QSettings::setPath.
#include <QSettings>

namespace gw::app {

// The program's settings, organisation and application both the program title.
QSettings ProgramSettings();

}  // namespace gw::app
