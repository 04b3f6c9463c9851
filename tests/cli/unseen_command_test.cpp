/*
 * Tests the unseen command, which prints one line per tile kind with the count still unseen after
 * the board and an optional rack, then a TOTAL line. Board files are built as fifteen CRLF lines,
 * with the given top rows and the rest empty. Expected rebuilds the output from kSetLines with
 * some counts replaced. Over-full counts go negative and draw a warning, but the command still
 * exits 0. Unreadable or short board files and bad arguments exit with code 2.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

// 14 commas separate the 15 empty cells of a row.
const std::string kEmptyLine = std::string(14, ',') + "\r\n";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A board file whose top rows are the given lines, the rest empty.
std::string BoardBytes(const std::vector<std::string>& top_rows) {
  std::string bytes;
  for (const std::string& row : top_rows) bytes += row + "\r\n";
  // Pads the file to fifteen lines with empty rows.
  return bytes + Repeat(kEmptyLine, 15 - static_cast<int>(top_rows.size()));
}

// The full set in printed order, A to Z and then # for the blank; the counts sum to 100, the empty
// board's TOTAL.
const char* const kSetLines =
    "A\t9\nB\t2\nC\t2\nD\t4\nE\t12\nF\t2\nG\t3\nH\t2\nI\t9\nJ\t1\nK\t1\nL\t4\nM\t2\nN\t6\n"
    "O\t8\nP\t2\nQ\t1\nR\t6\nS\t4\nT\t6\nU\t4\nV\t2\nW\t2\nX\t1\nY\t2\nZ\t1\n#\t2\n";

// The set's lines with the given kinds' counts replaced, then the total.
std::string Expected(const std::map<char, int>& changed, int total) {
  std::string out;
  const std::string set = kSetLines;
  // Steps one line at a time; the kind is the line's first character, and a changed count is
  // written back in the same "symbol, tab, count" form.
  for (size_t at = 0; at < set.size();) {
    const size_t end = set.find('\n', at);
    const char symbol = set[at];
    const auto it = changed.find(symbol);
    out += it == changed.end() ? set.substr(at, end - at)
                               : std::string(1, symbol) + "\t" + std::to_string(it->second);
    out += '\n';
    at = end + 1;
  }
  return out + "TOTAL\t" + std::to_string(total) + "\n";
}

TEST(CliUnseen, TheWholeSetOnAnEmptyBoard) {
  const TempFile board("empty.gam", BoardBytes({}));
  const auto r = RunCli({"unseen", board.path()});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, std::string(kSetLines) + "TOTAL\t100\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliUnseen, Counts) {
  // Ten A across the top row and a blank for the eleventh.
  const std::string ten_a = "A,A,A,A,A,A,A,A,A,A,a,,,,";
  const struct {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> rack;
    std::string out;
    std::string err;
  } cases[] = {
      {"board and rack",
       {",,,,,,C,A,T,,,,,,"},
       {"AEINRS#"},
       Expected({{'A', 7},
                 {'C', 1},
                 {'T', 5},
                 {'E', 11},
                 {'I', 8},
                 {'N', 5},
                 {'R', 5},
                 {'S', 3},
                 {'#', 1}},
                90),
       ""},
      {"lower case on the board is a blank; the rack in lower case counts its letters",
       {",,,,,,c,A,t,,,,,,"},
       {"qi"},
       Expected({{'A', 8}, {'#', 0}, {'Q', 0}, {'I', 8}}, 95),
       ""},
      {"an over-full board",
       {ten_a},
       {},
       Expected({{'A', -1}, {'#', 1}}, 89),
       "gridwright-cli: too many tiles: A 10 of 9\n"},
      {"an over-full rack",
       {"Z,q,,,,,,,,,,,,,"},
       {"ZQ###"},
       Expected({{'Z', -1}, {'Q', 0}, {'#', -2}}, 93),
       "gridwright-cli: too many tiles: Z 2 of 1, # 4 of 2\n"},
  };
  for (const auto& c : cases) {
    const TempFile board("board.gam", BoardBytes(c.rows));
    std::vector<std::string> args = {"unseen", board.path()};
    args.insert(args.end(), c.rack.begin(), c.rack.end());
    // No dictionary path is passed; unseen needs none.
    const auto r = RunCli(args);
    EXPECT_EQ(r.code, 0) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

TEST(CliUnseen, Errors) {
  const TempFile short_file("short.gam", Repeat(kEmptyLine, 5));
  const std::string usage = "gridwright-cli: usage: unseen BOARD.gam [RACK]\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"unseen", "/nonexistent/b.gam"}, "gridwright-cli: Cannot open file /nonexistent/b.gam.\n"},
      {{"unseen", short_file.path(), "AB"},
       "gridwright-cli: " + short_file.path() + " holds 5 lines; a board file needs fifteen.\n"},
      {{"unseen"}, usage},
      {{"unseen", short_file.path(), "AB", "CD"}, usage},
      {{"unseen", short_file.path(), "--all"}, usage},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.code, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace gw::cli
