#pragma once
// The files the program reads from its own folder, named once for the window and
// gridwright-cli alike.
namespace gw {

// The dictionary file, read from the program folder and never from the current folder.
inline constexpr char kDictionaryFileName[] = "twx.txt";

// The help file, a bare name looked up in the program folder.
inline constexpr char kHelpFileName[] = "GRIDWRIGHT.HLP";

}  // namespace gw
