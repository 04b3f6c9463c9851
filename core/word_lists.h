#pragma once
// The word lists the program offers: the ones it ships beside itself, each with
// the caption its menu shows, and the rule that picks the list to load at start
// from the remembered choice. A choice is remembered as a bare file name for a
// list beside the program, so that moving the program folder keeps it, and as
// the path itself for any other file.
#include <array>
#include <string>
#include <vector>

#include "core/program_files.h"

namespace gw {

// A list the program ships: its file name in the program folder and its caption.
struct KnownWordList {
  const char* file_name;
  const char* caption;
};

// The shipped lists in menu order, the default first.
inline constexpr std::array<KnownWordList, 2> kKnownWordLists{{
    {kDictionaryFileName, "ENABLE (default)"},
    {"broad.txt", "Broad"},
}};

// A list the window can offer: its caption, where it is and how to remember it.
struct WordListEntry {
  std::string caption;
  std::string path;
  std::string setting;
  bool operator==(const WordListEntry&) const = default;
};

// The shipped lists that can be read in folder, in menu order; missing,
// unreadable ones and folders are left out.
std::vector<WordListEntry> WordListsBeside(const std::string& folder);

// How to remember the list at path: the bare file name of a shipped list when
// path names it in folder, otherwise path unchanged.
std::string WordListSetting(const std::string& folder, const std::string& path);

// The path a remembered choice names: the default list in folder for an empty
// choice, a bare file name looked up in folder, any other path unchanged.
std::string WordListPath(const std::string& folder, const std::string& setting);

// The name a list goes by: the caption of a shipped list in folder, otherwise
// the file name of path.
std::string WordListName(const std::string& folder, const std::string& path);

// The list to load at start and, when the remembered one could not be used, the
// message that says so (empty otherwise).
struct StartupWordList {
  std::string path;
  std::string message;
  bool operator==(const StartupWordList&) const = default;
};

// The remembered list when it can be read, otherwise the default list in folder
// with a message naming the chosen file. The default list is not checked here:
// when it is missing, loading it fails as it would with no choice remembered.
StartupWordList StartupWordListFor(const std::string& folder, const std::string& setting);

// The message for a chosen list that cannot be read at start.
std::string UnreadableWordListMessage(const std::string& path);

}  // namespace gw
