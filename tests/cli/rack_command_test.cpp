/*
 * Tests the rack command with a small dictionary written to a temporary file and passed to RunCli
 * as its dictionary path. The cases check the rows and the status line, the "--all" and "--sort"
 * options, JSON output, an empty rack that exits with code 1, and argument errors that exit with
 * code 2 with nothing on standard output.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

constexpr const char* kDictionary = "AA\nAB\nABA\nBA\nCAB\nBEAD\nQI\nZA\n";

TEST(CliRack, RowsAndStatus) {
  TempFile dict("twx.txt", kDictionary);
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // Rows are word, points, length and image. Default order is alphabetical regardless of case: Aa
  // before AB, cAB before zA. Aa scores 1 because the blank's a scores nothing. With "--all" the
  // list also gains words needing letters off the rack, such as CAB and BEAD. "--sort points"
  // moves the 4-point rows ahead of the 1-point ones, and ties keep the alphabetical order. In
  // JSON the status goes into the document, so standard error stays empty.
  const Case cases[] = {
      // Upper-cased as the rack box does; blank letters in lower case; image 2
      // for the words as long as the rack text.
      {{"rack", "ab#"},
       "Aa\t1\t2\t3\nAB\t4\t2\t3\nABa\t4\t3\t2\nBA\t4\t2\t3\ncAB\t4\t3\t2\nzA\t1\t2\t3\n",
       "Found: 6 words...\n"},
      {{"rack", "AB", "--all"},
       "AB\t4\t2\t2\nABA\t5\t3\t3\nBA\t4\t2\t2\nCAB\t7\t3\t3\nBEAD\t7\t4\t3\n",
       "Found: 5 words...\n"},
      {{"--sort", "points", "rack", "ab#"},
       "AB\t4\t2\t3\nABa\t4\t3\t2\nBA\t4\t2\t3\ncAB\t4\t3\t2\nAa\t1\t2\t3\nzA\t1\t2\t3\n",
       "Found: 6 words...\n"},
      {{"rack", "XY"}, "", "Found: 0 words...\n"},
      {{"--json", "rack", "QI"},
       "{\"status\": \"Found: 1 words...\", \"rows\": [{\"word\": \"QI\", \"points\": 11, "
       "\"length\": 2, \"image\": 2}]}\n",
       ""},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args, dict.path());
    EXPECT_EQ(r.code, 0) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
  }
}

TEST(CliRack, EmptyRackDoesNothing) {
  TempFile dict("twx.txt", kDictionary);
  for (const char* rack : {"", "   "}) {
    const auto r = RunCli({"rack", rack}, dict.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("empty"), std::string::npos) << r.err;
    // The first newline is also the last character, so the message is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  }
}

TEST(CliRack, Errors) {
  TempFile dict("twx.txt", kDictionary);
  struct Case {
    std::vector<std::string> args;
    std::string err_part;
  };
  // In the last case the command-line "--dict" wins over the good dictionary RunCli is given,
  // since the error names the missing path.
  const Case cases[] = {
      {{"rack"}, "usage: rack"},
      {{"rack", "AB", "CD"}, "usage: rack"},
      {{"rack", "AB", "--every"}, "usage: rack"},
      {{"--sort", "score", "rack", "AB"}, "--sort"},
      {{"--dict", "/nonexistent/twx.txt", "rack", "AB"}, "/nonexistent/twx.txt"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args, dict.path());
    EXPECT_EQ(r.code, 2) << c.err_part;
    EXPECT_EQ(r.out, "") << c.err_part;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace gw::cli
