#pragma once
// The names the program goes by: its title, its help file and its dictionary file.

namespace gw::app {

// Title of the application, of every message box and of the main window's caption.
inline constexpr char kProgramTitle[] = "Gridwright";

// The help file, a bare name looked up in the program folder.
inline constexpr char kHelpFileName[] = "GRIDWRIGHT.HLP";

// The dictionary file, read from the program folder and never from the current folder.
inline constexpr char kDictionaryFileName[] = "twx.txt";

}  // namespace gw::app
