/*
 * Tests the score command, which takes a word, a start given as COLUMN,ROW and a direction, and
 * prints the points on one line. Without "--board" the word is scored on an empty board. No
 * dictionary is read, since a missing dictionary path still gives code 0 with nothing on standard
 * error. The cases check points on the empty board, premiums skipped under cells already filled,
 * and argument errors that exit with code 2.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

TEST(CliScore, PointsOnAnEmptyBoard) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // "none" is accepted as a direction (QUIZ, 22). CAT from 12,14 across ends exactly on the last
  // column. In JSON the word comes back upper-cased: "cat" gives "CAT".
  const Case cases[] = {
      {{"score", "CAT", "0,0", "across"}, "15\n"},  // C on the triple-word corner
      {{"score", "dog", "3,0", "down"}, "7\n"},     // D on a double letter
      {{"score", "QUIZ", "5,5", "none"}, "22\n"},
      {{"score", "AAAAAAAA", "0,0", "across"}, "81\n"},  // two triple words compound
      {{"score", "CAT", "12,14", "across"}, "15\n"},     // T on the far corner
      {{"--json", "score", "cat", "0,0", "across"}, "{\"word\": \"CAT\", \"points\": 15}\n"},
  };
  // No dictionary is needed to score.
  for (const Case& c : cases) {
    const auto r = RunCli(c.args, "/nonexistent/twx.txt");
    EXPECT_EQ(r.code, 0) << c.args[1];
    EXPECT_EQ(r.out, c.out) << c.args[1];
    EXPECT_EQ(r.err, "") << c.args[1];
  }
}

TEST(CliScore, PremiumsOnlyUnderEmptyCells) {
  // C already stands on the triple-word corner: no premium there.
  std::string rows = "C" + std::string(14, ',') + "\r\n";
  for (int row = 1; row < 15; ++row) rows += std::string(14, ',') + "\r\n";
  TempFile board("board.gam", rows);
  const auto r = RunCli({"score", "CAT", "0,0", "across", "--board", board.path()});
  EXPECT_EQ(r.code, 0);
  // 5 here against 15 for the same play on the empty board.
  EXPECT_EQ(r.out, "5\n");
}

TEST(CliScore, Errors) {
  // This file is used only to build a path that does not exist, by adding ".missing" to its name.
  TempFile board("board.gam", std::string(15 * 16, ','));
  struct Case {
    std::vector<std::string> args;
    std::string err_part;
  };
  // A position must be two whole numbers from 0 to 14 with one comma and no spaces. A three-letter
  // word starting at column or row 13 would reach index 15, hence "edge".
  const Case cases[] = {
      {{"score", "CAT", "0,0"}, "usage: score"},
      {{"score", "CAT", "0,0", "across", "extra"}, "usage: score"},
      {{"score", "CAT", "0,0", "across", "--board"}, "usage: score"},
      {{"score", "CAT", "15,0", "across"}, "COLUMN,ROW"},
      {{"score", "CAT", "0", "across"}, "COLUMN,ROW"},
      {{"score", "CAT", "0,0,0", "across"}, "COLUMN,ROW"},
      {{"score", "CAT", "-1,0", "across"}, "COLUMN,ROW"},
      {{"score", "CAT", " 1,0", "across"}, "COLUMN,ROW"},
      {{"score", "CAT", "0,0", "sideways"}, "across, down or none"},
      {{"score", "CAT", "13,0", "across"}, "edge"},
      {{"score", "CAT", "0,13", "down"}, "edge"},
      {{"score", "CAT", "0,0", "across", "--board", board.path() + ".missing"}, "Cannot open file"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.code, 2) << c.err_part;
    EXPECT_EQ(r.out, "") << c.err_part;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace gw::cli
