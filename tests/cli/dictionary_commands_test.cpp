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

TEST(CliDictionary, WordsWalksInOrder) {
  TempFile dict("twx.txt", "CAT DOG\r\n\r\nemu\rFOX");
  const auto r = RunCli({"words"}, dict.path());
  EXPECT_EQ(r.code, 0);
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
