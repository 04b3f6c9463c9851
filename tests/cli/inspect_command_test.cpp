/*
 * Runs the inspect command on a generated board file with a three-word list. The command takes two
 * cells given as column,row, which may come in either order, and one mode: --rack, --possibilities
 * or --attached with a rack. Found rows go to standard output as word, points, length and image
 * separated by tabs, or as JSON fields of those names, with the status on standard error. Refusals
 * exit with 1 and their message, and usage and file errors with 2.
 */
#include <gtest/gtest.h>

#include "core/board_file.h"
#include "core/inspect_commands.h"
#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

// Row 7: ?AT from column 3 with an O above the empty cell; row 0 spells KDUMFTLEE.
std::string InspectBoardFile() {
  BoardModel board;
  board.SetCell(4, 7, "A");
  board.SetCell(5, 7, "T");
  board.SetCell(3, 6, "O");
  const std::string credits(kCreditsPattern);
  // The credits pattern is written one character per cell across row 0, starting at column 0.
  for (size_t i = 0; i < credits.size(); ++i)
    board.SetCell(static_cast<int>(i), 0, std::string(1, credits[i]));
  // The board is written in the file format that the board command reads.
  return BoardFileBytes(board);
}

struct InspectCase {
  const char* name;
  std::vector<std::string> args;  // after "inspect BOARD"
  int code;
  std::string out;
  std::string err;
};

TEST(CliInspect, Answers) {
  TempFile dict("twx.txt", "CAT\r\nHAT\r\nOH\r\n");
  TempFile board("board.gam", InspectBoardFile());
  const std::string possibilities_refusal =
      "Functionality defunct atfunction address P > 3001:09A.\n"
      "Message: Com'ongive me a break huh? Try a dictionary will you? Please? Outta here!\n";
  const InspectCase cases[] = {
      {"with rack",
       {"3,7", "5,7", "--rack", "hc"},
       0,
       "CAT\t8\t3\t3\nHAT\t10\t3\t3\n",
       "Finished: 2 found...\n"},
      {"cells in any order",
       {"5,7", "3,7", "--rack", "HC"},
       0,
       "CAT\t8\t3\t3\nHAT\t10\t3\t3\n",
       "Finished: 2 found...\n"},
      {"possibilities",
       {"3,7", "5,7", "--possibilities", "q"},
       0,
       "cAT\t2\t3\t3\nhAT\t2\t3\t3\n",
       "Finished: 2 found...\n"},
      {"attached",
       {"3,7", "5,7", "--attached", "hc"},
       0,
       "HAT\t10\t3\t4\nOH\t9\t2\t5\n",
       "Found: 1 words ...\n"},
      {"attached, no main word",
       {"4,8", "6,8", "--attached", "hc"},
       0,
       "",
       "No combinations found...\n"},
      {"attached, no attached words",
       {"4,9", "6,9", "--attached", "hcat"},
       0,
       "",
       "No attached words...\n"},
      {"rack refuses a block",
       {"3,6", "4,7", "--rack", "HC"},
       1,
       "",
       "Please select a range in one row or column,or fill in your Rack letters\n"},
      {"rack refuses a blank rack",
       {"3,7", "5,7", "--rack", " "},
       1,
       "",
       "Please select a range in one row or column,or fill in your Rack letters\n"},
      {"possibilities refuses empty cells only",
       {"9,9", "11,9", "--possibilities", "Q"},
       1,
       "",
       possibilities_refusal},
      {"possibilities with a blank rack does nothing",
       {"3,7", "5,7", "--possibilities", " "},
       1,
       "",
       "gridwright-cli: the rack is empty\n"},
      {"attached refuses a blank rack",
       {"3,7", "5,7", "--attached", ""},
       1,
       "",
       "Please select a range in one row or column, or fill in the Rack!\n"},
  };
  for (const InspectCase& c : cases) {
    // Every case runs with the same dictionary and board before its own cells and mode.
    std::vector<std::string> args = {"--dict", dict.path(), "inspect", board.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args);
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

TEST(CliInspect, JsonAndCredits) {
  TempFile dict("twx.txt", "CAT\r\nHAT\r\nOH\r\n");
  TempFile board("board.gam", InspectBoardFile());
  const auto json =
      RunCli({"--json", "inspect", board.path(), "3,7", "5,7", "--attached", "HC"}, dict.path());
  EXPECT_EQ(json.code, 0);
  EXPECT_EQ(json.out,
            "{\"status\": \"Found: 1 words ...\", \"rows\": [{\"word\": \"HAT\", \"points\": 10, "
            "\"length\": 3, "
            "\"image\": 4}, {\"word\": \"OH\", \"points\": 9, \"length\": 2, \"image\": 5}]}\n");

  const auto credits =
      RunCli({"inspect", board.path(), "0,0", "8,0", "--attached", "x"}, dict.path());
  EXPECT_EQ(credits.code, 0);
  EXPECT_EQ(credits.out, "");
  EXPECT_NE(credits.err.find("credits"), std::string::npos) << credits.err;
}

TEST(CliInspect, UsageAndFileErrors) {
  TempFile dict("twx.txt", "CAT\r\n");
  TempFile board("board.gam", InspectBoardFile());
  struct Case {
    std::vector<std::string> args;
    std::string err_part;
  };
  const Case cases[] = {
      {{"inspect", board.path(), "3,7", "5,7"}, "usage: inspect"},
      {{"inspect", board.path(), "3,7", "5,7", "--rack", "A", "--attached", "A"}, "usage: inspect"},
      {{"inspect", board.path(), "3,7", "--rack", "A"}, "usage: inspect"},
      {{"inspect", board.path(), "3,7", "5,7", "--rack"}, "usage: inspect"},
      {{"inspect", board.path(), "3,7", "5,7", "--rack", "A", "--frob"}, "usage: inspect"},
      {{"inspect", board.path(), "3,7", "15,7", "--rack", "A"}, "COLUMN,ROW"},
      {{"inspect", board.path(), "3,7", "x,7", "--rack", "A"}, "COLUMN,ROW"},
      {{"inspect", board.path(), "3;7", "5,7", "--rack", "A"}, "COLUMN,ROW"},
      {{"inspect", board.path(), "-1,7", "5,7", "--rack", "A"}, "COLUMN,ROW"},
      {{"inspect", "/nonexistent/board.gam", "3,7", "5,7", "--rack", "A"},
       "/nonexistent/board.gam"},
      {{"--dict", "/nonexistent/twx.txt", "inspect", board.path(), "3,7", "5,7", "--rack", "A"},
       "/nonexistent/twx.txt"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args, dict.path());
    // Usage and file errors exit with 2 and print nothing on standard output.
    EXPECT_EQ(r.code, 2) << c.err_part;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace gw::cli
