#pragma once
// The names the program goes by: its title, and (from core) its help file and its
// dictionary file.
#include "core/program_files.h"

namespace gw::app {

// Title of the application, of every message box and of the main window's caption.
inline constexpr char kProgramTitle[] = "Gridwright";

}  // namespace gw::app
