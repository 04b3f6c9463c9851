/*
 * Runs the lookup and words commands in-process against small temporary lists and the two shipped
 * lists. The exit code tells the answer: 0 when the word is found, 1 when it is not, 2 for usage
 * and file errors. The second argument to RunCli is the default dictionary, used when no --dict is
 * given.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

TEST(CliDictionary, Lookup) {
  TempFile dict("twx.txt", "AA\r\nCAT\r\nDOG\r\n");
  struct Case {
    std::string word;
    int code;
    std::string out;
  };
  const Case cases[] = {
      {"cat", 0, "Word found!\n"}, {"AA", 0, "Word found!\n"}, {"COW", 1, "Word not found!\n"}};
  for (const Case& c : cases) {
    const auto r = RunCli({"--dict", dict.path(), "lookup", c.word});
    EXPECT_EQ(r.code, c.code) << c.word;
    EXPECT_EQ(r.out, c.out) << c.word;
  }
}

// The default list holds the game words and leaves out entries such as SJ that
// only the broad list has.
TEST(CliDictionary, LookupWithTheShippedLists) {
  const std::string shipped = GRIDWRIGHT_SOURCE_DIR "/data/twx.txt";
  const std::string broad = GRIDWRIGHT_SOURCE_DIR "/data/broad.txt";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out;
  };
  const Case cases[] = {
      {{"lookup", "SJ"}, 1, "Word not found!\n"},
      {{"lookup", "UK"}, 1, "Word not found!\n"},
      {{"lookup", "QI"}, 0, "Word found!\n"},
      {{"lookup", "za"}, 0, "Word found!\n"},
      {{"--dict", broad, "lookup", "SJ"}, 0, "Word found!\n"},
      {{"--dict", broad, "lookup", "QI"}, 0, "Word found!\n"},
  };
  for (const Case& c : cases) {
    // The shipped default list is passed as the default dictionary; only the cases with --dict
    // read the broad list.
    const auto r = RunCli(c.args, shipped);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.err, "") << c.args.back();
  }
}

TEST(CliDictionary, WordsWalksInOrder) {
  // Words are split by a space, CRLF, a lone CR and a blank line, and the last one has no line
  // ending.
  TempFile dict("twx.txt", "CAT DOG\r\n\r\nemu\rFOX");
  const auto r = RunCli({"words"}, dict.path());
  EXPECT_EQ(r.code, 0);
  // Each word is printed on its own line in file order with its case kept; the blank line gives no
  // entry.
  EXPECT_EQ(r.out, "CAT\nDOG\nemu\nFOX\n");
}

TEST(CliDictionary, Errors) {
  TempFile dict("twx.txt", "CAT\n");
  struct Case {
    std::vector<std::string> args;
    std::string err_part;
  };
  const Case cases[] = {
      {{"--dict", "/nonexistent/twx.txt", "words"}, "/nonexistent/twx.txt"},
      {{}, "usage"},
      {{"frobnicate"}, "unknown command"},
      {{"lookup"}, "usage: lookup"},
      {{"lookup", "A", "B"}, "usage: lookup"},
      {{"words", "--dict"}, "missing"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args, dict.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace gw::cli
