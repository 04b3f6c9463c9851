#pragma once
// The program's own icon: a small board with its premium squares.
#include <QIcon>

namespace gw::app {

// The icon at 16, 32 and 48 pixels, drawn from the premium layout.
QIcon ProgramIcon();

}  // namespace gw::app
