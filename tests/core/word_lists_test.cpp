/*
 * Checks how word lists are found and remembered. WordListsBeside lists the shipped files in a
 * program folder, and WordListSetting and WordListPath turn a chosen file into a stored setting
 * and back. WordListName labels the file, and StartupWordListFor picks the list to load, with a
 * message when the remembered one cannot be read. Folder gives each test its own temporary
 * folders.
 */
#include "core/word_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// A program folder made for one test, removed with the object.
class Folder {
 public:
  // MakeTempFolder gives the folder a unique name, and the destructor removes it with everything
  // inside. Copying is deleted so no two objects remove the same folder.
  Folder() { path_ = gw::testing::MakeTempFolder("gw-lists-"); }
  ~Folder() { fs::remove_all(path_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // Writes a one-word list so the name exists as a regular file, and returns its full path.
  std::string Write(const std::string& name) const {
    std::ofstream(File(name), std::ios::binary) << "CAT\n";
    return File(name);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

TEST(WordLists, ShippedListsFoundBesideTheProgram) {
  Folder both;
  both.Write("twx.txt");
  both.Write("broad.txt");
  both.Write("other.txt");
  Folder broad_only;
  broad_only.Write("broad.txt");
  Folder folder_named_like_one;
  fs::create_directory(folder_named_like_one.File("twx.txt"));
  Folder empty;

  // Only twx.txt and broad.txt count, with twx first and labelled as the default. other.txt is
  // ignored, a folder named twx.txt is not a list, and a missing folder gives an empty result.
  EXPECT_EQ(WordListsBeside(both.Path()),
            (std::vector<WordListEntry>{{"ENABLE (default)", both.File("twx.txt"), "twx.txt"},
                                        {"Broad", both.File("broad.txt"), "broad.txt"}}));
  EXPECT_EQ(WordListsBeside(broad_only.Path()),
            (std::vector<WordListEntry>{{"Broad", broad_only.File("broad.txt"), "broad.txt"}}));
  EXPECT_TRUE(WordListsBeside(folder_named_like_one.Path()).empty());
  EXPECT_TRUE(WordListsBeside(empty.Path()).empty());
  EXPECT_TRUE(WordListsBeside("/nonexistent/folder").empty());
}

TEST(WordLists, RememberedAsABareNameBesideTheProgramAndAPathElsewhere) {
  // These cases use paths as strings only, with nothing on disk. A shipped name in the program
  // folder is stored bare, even through "./", while any other file keeps its full path and is
  // labelled by its file name. A bare setting resolves into the folder, and an empty setting
  // resolves to twx.txt.
  const std::string dir = "/opt/gw";
  const struct {
    std::string path;
    std::string setting;
    std::string name;
  } cases[] = {
      {"/opt/gw/twx.txt", "twx.txt", "ENABLE (default)"},
      {"/opt/gw/broad.txt", "broad.txt", "Broad"},
      {"/opt/gw/./broad.txt", "broad.txt", "Broad"},
      {"/opt/gw/mine.txt", "/opt/gw/mine.txt", "mine.txt"},
      {"/home/me/broad.txt", "/home/me/broad.txt", "broad.txt"},
      {"/home/me/lists/CSW.txt", "/home/me/lists/CSW.txt", "CSW.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordListSetting(dir, c.path), c.setting) << c.path;
    EXPECT_EQ(WordListName(dir, c.path), c.name) << c.path;
  }

  const struct {
    std::string setting;
    std::string path;
  } paths[] = {
      {"", "/opt/gw/twx.txt"},
      {"twx.txt", "/opt/gw/twx.txt"},
      {"broad.txt", "/opt/gw/broad.txt"},
      {"mine.txt", "/opt/gw/mine.txt"},
      {"/home/me/lists/CSW.txt", "/home/me/lists/CSW.txt"},
  };
  for (const auto& c : paths) EXPECT_EQ(WordListPath(dir, c.setting), c.path) << c.setting;
}

TEST(WordLists, StartupFallsBackToTheDefaultWithAMessage) {
  Folder program;
  program.Write("twx.txt");
  program.Write("broad.txt");
  Folder elsewhere;
  const std::string mine = elsewhere.Write("mine.txt");
  fs::create_directory(elsewhere.File("folder.txt"));
  Folder no_default;
  const std::string twx = program.File("twx.txt");

  // A remembered list that is missing or is a folder falls back to the folder's twx.txt with a
  // message. Falling back to the default itself gives no message, even when twx.txt is absent.
  const struct {
    const char* name;
    std::string folder;
    std::string setting;
    StartupWordList expected;
  } cases[] = {
      {"nothing remembered", program.Path(), "", {twx, ""}},
      {"the default", program.Path(), "twx.txt", {twx, ""}},
      {"broad beside the program", program.Path(), "broad.txt", {program.File("broad.txt"), ""}},
      {"a file elsewhere", program.Path(), mine, {mine, ""}},
      {"a missing file",
       program.Path(),
       elsewhere.File("gone.txt"),
       {twx, "The word list " + elsewhere.File("gone.txt") +
                 " cannot be read; the default list twx.txt is used instead."}},
      {"a folder",
       program.Path(),
       elsewhere.File("folder.txt"),
       {twx, UnreadableWordListMessage(elsewhere.File("folder.txt"))}},
      {"broad removed from beside the program",
       no_default.Path(),
       "broad.txt",
       {no_default.File("twx.txt"), UnreadableWordListMessage(no_default.File("broad.txt"))}},
      // The default's own absence is left for the loader to report as always.
      {"the default missing", no_default.Path(), "twx.txt", {no_default.File("twx.txt"), ""}},
      {"nothing remembered, no default", no_default.Path(), "", {no_default.File("twx.txt"), ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartupWordListFor(c.folder, c.setting), c.expected) << c.name;
}

}  // namespace
}  // namespace gw
