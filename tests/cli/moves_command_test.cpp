/*
 * Tests the moves command end to end through RunCli, checking exit code, standard output and
 * standard error in each case. The fixture writes a two-word dictionary and a 15-by-15 board file
 * holding a single A at column 7, row 7. Moves puts "--dict" and that dictionary ahead of the
 * given arguments. The cases cover best-first text rows, blanks and an empty leave, the JSON
 * document, a rack with no move, a refused board cell and the usage errors that exit with code 2.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

// A board file with the given cells filled in.
std::string BoardBytes(const std::vector<std::tuple<int, int, std::string>>& cells) {
  // Cells arrive as (column, row, text) but are stored as rows[row][column]; every cell left out
  // stays an empty string.
  std::vector<std::vector<std::string>> rows(15, std::vector<std::string>(15));
  for (const auto& [column, row, text] : cells)
    rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
  std::string bytes;
  for (const auto& row : rows) {
    // The comma goes before every cell but the first, so each line has 14 commas and ends in CRLF,
    // as the board files elsewhere in these tests do.
    for (size_t i = 0; i < row.size(); ++i) bytes += (i == 0 ? "" : ",") + row[i];
    bytes += "\r\n";
  }
  return bytes;
}

class CliMoves : public ::testing::Test {
 protected:
  // The dictionary mixes a lower-case and an upper-case line; the expected rows still list AT,
  // from the lower-case "at".
  TempFile dict_{"words.txt", "at\r\nTA\r\n"};
  TempFile board_{"board.gam", BoardBytes({{7, 7, "A"}})};

  testing::CliResult Moves(std::vector<std::string> args) {
    // Inserted at the front so the dictionary option comes before the subcommand, the same place
    // "--json" takes in the tests below.
    args.insert(args.begin(), {"--dict", dict_.path()});
    return RunCli(args);
  }
};

// With rack "tx" only the T can be played, once on each side of the A in each direction, so there
// are four rows worth 2. The X is never used, so it fills the last field, the leave.
TEST_F(CliMoves, OneLineAMoveBestFirst) {
  const auto r = Moves({"moves", board_.path(), "tx"});
  EXPECT_EQ(r.code, 0);
  // Equal points: row, then column, then across before down.
  EXPECT_EQ(r.out,
            "TA\t2\t7,6\tdown\tX\n"
            "TA\t2\t6,7\tacross\tX\n"
            "AT\t2\t7,7\tacross\tX\n"
            "AT\t2\t7,7\tdown\tX\n");
  EXPECT_EQ(r.err, "Found: 4 moves...\n");
}

TEST_F(CliMoves, BlanksLowerCaseAndAnEmptyLeave) {
  // A lone blank plays as lower-case t and scores 1, only the board A's point. The leave is empty,
  // so each line ends in a tab, and "--top 2" keeps the first two of the four moves.
  const auto r = Moves({"moves", board_.path(), "#", "--top", "2"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "tA\t1\t7,6\tdown\t\ntA\t1\t6,7\tacross\t\n");
}

TEST_F(CliMoves, Json) {
  // The blank's a and the T above the board's A: across "aT" (1) and down "TA" (2).
  const auto r = Moves({"--json", "moves", board_.path(), "T#", "--top", "1"});
  EXPECT_EQ(r.code, 0);
  // "tiles" lists only the placed tiles as [column, row, letter], here the blank's a at 6,6 and
  // the T at 7,6. The board's A is not listed. Column and row give the start of the main word.
  EXPECT_EQ(r.out,
            "{\"moves\": [{\"word\": \"aT\", \"points\": 3, \"column\": 6, \"row\": 6, "
            "\"direction\": \"across\", \"leave\": \"\", \"tiles\": [[6, 6, \"a\"], [7, 6, "
            "\"T\"]]}]}\n");
}

TEST_F(CliMoves, NoMove) {
  // Q forms no dictionary word with the A. The command still exits 0 and prints its status with a
  // count of 0.
  const auto r = Moves({"moves", board_.path(), "Q"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Found: 0 moves...\n");
}

TEST_F(CliMoves, RefusesABoardCellThatIsNotOneLetter) {
  TempFile bad("bad.gam", BoardBytes({{7, 7, "A"}, {12, 3, "1"}, {2, 5, "AB"}}));
  const auto r = Moves({"moves", bad.path(), "T"});
  // A bad cell gives code 1, not the usage code 2. Of the two bad cells only 12,3 is named; it
  // lies in an earlier row than 2,5.
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cell 12,3 holds neither one letter nor nothing.\n");
}

TEST_F(CliMoves, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string err_part;
  };
  const std::string board = board_.path();
  // Each case exits with code 2, writes no output and names a part of the trouble. The cases are a
  // missing rack, an extra argument, "--top" without a value, an unknown option, a zero,
  // non-numeric or negative top, an empty rack, an eight-tile rack, a rack holding "?" or a space,
  // and a board file that cannot be opened.
  const Case cases[] = {
      {{"moves", board}, "usage: moves"},
      {{"moves", board, "T", "extra"}, "usage: moves"},
      {{"moves", board, "T", "--top"}, "usage: moves"},
      {{"moves", board, "T", "--other"}, "usage: moves"},
      {{"moves", board, "T", "--top", "0"}, "--top"},
      {{"moves", board, "T", "--top", "x"}, "--top"},
      {{"moves", board, "T", "--top", "-1"}, "--top"},
      {{"moves", board, ""}, "a rack is"},
      {{"moves", board, "ABCDEFGH"}, "a rack is"},
      {{"moves", board, "A?"}, "a rack is"},
      {{"moves", board, "A B"}, "a rack is"},
      {{"moves", "/nonexistent/board.gam", "T"}, "board.gam"},
  };
  for (const Case& c : cases) {
    const auto r = Moves(c.args);
    EXPECT_EQ(r.code, 2) << c.args.back();
    EXPECT_EQ(r.out, "") << c.args.back();
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << c.args.back() << ": " << r.err;
  }
  // RunCli is called directly here, so the only dictionary given is the missing one.
  const auto no_dict = RunCli({"--dict", "/nonexistent/twx.txt", "moves", board, "T"});
  EXPECT_EQ(no_dict.code, 2);
  EXPECT_NE(no_dict.err.find("cannot read dictionary"), std::string::npos);
}

}  // namespace
}  // namespace gw::cli
