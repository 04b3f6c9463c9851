/*
 * Translates between word-list settings and file paths, checked against the lists of
 * kKnownWordLists in a folder. A setting is empty (the default file), a bare file name resolved in
 * the folder, or a path kept as written; WordListSetting turns a path to a known list back into
 * its bare file name and WordListName gives its caption. StartupWordListFor falls back to the
 * default file, with a message, when the chosen list cannot be read.
 */
#include "core/word_lists.h"

#include <filesystem>

#include "core/dictionary.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

std::string InFolder(const std::string& folder, const std::string& file_name) {
  return (fs::path(folder) / file_name).string();
}

// Whether the file can be opened and read; a folder cannot.
bool IsReadable(const std::string& path) {
  return ReadFileUpTo(path, 1).has_value();
}

// The shipped list that path names in folder, or nullptr. Paths are compared
// as written after lexical normalisation, so "dir/./twx.txt" is "dir/twx.txt".
const KnownWordList* KnownListAt(const std::string& folder, const std::string& path) {
  const fs::path normal = fs::path(path).lexically_normal();
  for (const KnownWordList& known : kKnownWordLists)
    if (normal == (fs::path(folder) / known.file_name).lexically_normal()) return &known;
  return nullptr;
}

bool IsBareFileName(const std::string& setting) {
  const fs::path path(setting);
  // "." and ".." equal their own filename yet name folders, so they stay paths; "twx.txt" is bare,
  // "dir/twx.txt" is not.
  return !setting.empty() && path == path.filename() && setting != "." && setting != "..";
}

}  // namespace

std::vector<WordListEntry> WordListsBeside(const std::string& folder) {
  std::vector<WordListEntry> lists;
  for (const KnownWordList& known : kKnownWordLists) {
    const std::string path = InFolder(folder, known.file_name);
    // Only lists readable in folder are offered, in kKnownWordLists order.
    if (IsReadable(path)) lists.push_back({known.caption, path, known.file_name});
  }
  return lists;
}

std::string WordListSetting(const std::string& folder, const std::string& path) {
  const KnownWordList* known = KnownListAt(folder, path);
  // Storing the bare file name lets WordListPath resolve it against the folder again later.
  return known != nullptr ? std::string(known->file_name) : path;
}

std::string WordListPath(const std::string& folder, const std::string& setting) {
  if (setting.empty()) return InFolder(folder, kDictionaryFileName);
  if (IsBareFileName(setting)) return InFolder(folder, setting);
  return setting;
}

std::string WordListName(const std::string& folder, const std::string& path) {
  const KnownWordList* known = KnownListAt(folder, path);
  return known != nullptr ? std::string(known->caption) : fs::path(path).filename().string();
}

StartupWordList StartupWordListFor(const std::string& folder, const std::string& setting) {
  const std::string default_path = InFolder(folder, kDictionaryFileName);
  const std::string chosen = WordListPath(folder, setting);
  const bool is_default =
      fs::path(chosen).lexically_normal() == fs::path(default_path).lexically_normal();
  // The default is returned with an empty message even when unreadable, so it never falls back to
  // itself.
  if (is_default || IsReadable(chosen)) return {chosen, ""};
  return {default_path, UnreadableWordListMessage(chosen)};
}

std::string UnreadableWordListMessage(const std::string& path) {
  return "The word list " + path + " cannot be read; the default list " +
         std::string(kDictionaryFileName) + " is used instead.";
}

}  // namespace gw
