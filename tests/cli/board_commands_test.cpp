/*
 * Runs the command-line program in-process for the board and import commands and checks exit code,
 * standard output and standard error together. The board command reads a fifteen-line board file
 * and writes it back in the save format, or as JSON with --json. The import command reads a saved
 * HTML page as one of two page kinds and prints the board it found, with the import message on
 * standard error. Expected boards come from the stored .gam files beside the pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary.h"
#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// One empty board row: fourteen commas separate fifteen empty cells.
const std::string kEmptyLine = std::string(14, ',') + "\r\n";

std::string DataPath(const std::string& name) {
  return std::string(GRIDWRIGHT_TEST_DATA) + "/" + name;
}

std::string DataFile(const std::string& name) {
  // value() throws if the file cannot be read, which fails the test.
  return ReadWholeFile(DataPath(name)).value();
}

// Written back as a save would: the cells that opening filled with a space are quoted.
TEST(CliBoard, WritesTheBoardAsSaveAsWould) {
  const TempFile file("cat.gam", ",,,,,,C,A,T,,,,,,\r\n" + Repeat(kEmptyLine, 14));
  const std::string space = "\" \",";
  const auto r = RunCli({"board", file.path()});
  EXPECT_EQ(r.code, 0);
  // Each row is written as fourteen quoted cells and a last comma that leaves the fifteenth field
  // empty.
  EXPECT_EQ(r.out, Repeat(space, 6) + "C,A,T," + Repeat(space, 5) + "\r\n" +
                       Repeat(Repeat(space, 14) + "\r\n", 14));
  EXPECT_EQ(r.err, "");
}

TEST(CliBoard, Json) {
  const TempFile file("q.gam", "Q\r\n" + Repeat("\r\n", 14));
  const auto r = RunCli({"--json", "board", file.path()});
  EXPECT_EQ(r.code, 0);
  // The first row starts with Q and then empty strings for the cells that were empty.
  EXPECT_EQ(r.out.substr(0, 22), "{\"cells\": [[\"Q\", \"\", \"");
}

TEST(CliBoard, Errors) {
  const TempFile short_file("short.gam", Repeat(kEmptyLine, 5));
  // The length of 16 is given so the NUL bytes stay in the string.
  const TempFile binary("pic.gam", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"board", "/nonexistent/b.gam"}, "gridwright-cli: Cannot open file /nonexistent/b.gam.\n"},
      {{"board", short_file.path()},
       "gridwright-cli: " + short_file.path() + " holds 5 lines; a board file needs fifteen.\n"},
      {{"board", binary.path()},
       "gridwright-cli: " + binary.path() + " is not a board file: it holds binary data.\n"},
      {{"board"}, "gridwright-cli: usage: board BOARD.gam\n"},
      {{"board", "a.gam", "b.gam"}, "gridwright-cli: usage: board BOARD.gam\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    // Every refusal exits with 2 and writes nothing to standard output.
    EXPECT_EQ(r.code, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

// The exit code tells the outcome: 0 for an import, 1 for a refusal with a message, 3 when the
// page holds no tiles. The board is printed in every case, even an empty one.
TEST(CliImport, Pages) {
  const TempFile no_tiles("menu.html", "<table><tr><td><img src=\"/img/a.gif\"></td></tr></table>");
  const TempFile empty("empty.html", "");
  const std::string empty_board = Repeat(kEmptyLine, 15);
  const struct {
    std::string kind;
    std::string page;
    int code;
    std::string board;
    std::string err;
  } cases[] = {
      {"yd", DataPath("yd_page.html"), 0, DataFile("yd_page.gam"),
       "Board was succesfully imported. Go get them, Tiger!\n"},
      {"nth", DataPath("nth_page.html"), 0, DataFile("nth_page.gam"), "Board was imported\n"},
      // The board of the second kind of page is not in its first table, whose
      // menu picture /img/Menu.gif reads as an M.
      {"yd", DataPath("nth_page.html"), 1, "M" + empty_board,
       "Board couldn't be imported: incompatibleweb pages...\n"},
      {"nth", DataPath("yd_page.html"), 0, DataFile("yd_page.gam"),
       "Board was succesfully imported.Go get them, Tiger!\n"},
      {"nth", no_tiles.path(), 3, empty_board, ""},
      {"yd", empty.path(), 1, empty_board, "There is no text on the Clipboard\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli({"import", c.kind, c.page});
    EXPECT_EQ(r.code, c.code) << c.kind << " " << c.page;
    EXPECT_EQ(r.out, c.board) << c.kind << " " << c.page;
    EXPECT_EQ(r.err, c.err) << c.kind << " " << c.page;
  }
}

TEST(CliImport, Json) {
  const auto r = RunCli({"--json", "import", "yd", DataPath("yd_page.html")});
  EXPECT_EQ(r.code, 0);
  // The top row of the yd page has its only tile, E, in the last column.
  const std::string top_row = "{\"cells\": [[" + Repeat("\"\", ", 14) + "\"E\"], ";
  EXPECT_EQ(r.out.substr(0, top_row.size()), top_row);
}

TEST(CliImport, Errors) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"import", "yd", "/nonexistent/page.html"},
       "gridwright-cli: cannot read page /nonexistent/page.html\n"},
      {{"import", "zz", DataPath("yd_page.html")},
       "gridwright-cli: usage: import yd|nth PAGE.html\n"},
      {{"import", "yd"}, "gridwright-cli: usage: import yd|nth PAGE.html\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    // A page that cannot be read is a usage error, code 2, not an import failure.
    EXPECT_EQ(r.code, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace gw::cli
