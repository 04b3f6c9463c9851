// The command-line conventions: help and version on standard output with exit 0,
// errors naming the argument at fault, shared options on either side of the command.
#include <gtest/gtest.h>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

TEST(CliCommandLine, HelpOnStandardOutput) {
  const struct {
    std::vector<std::string> args;
    std::string usage;  // the usage line the help opens with
  } cases[] = {
      {{"--help"}, "Usage: gridwright-cli [--dict FILE] [--json]"},
      {{"-h"}, "Usage: gridwright-cli [--dict FILE] [--json]"},
      {{"rack", "--help"}, "Usage: gridwright-cli rack RACK [--all]\n"},
      {{"inspect", "-h"},
       "Usage: gridwright-cli inspect BOARD.gam C1,R1 C2,R2 --rack|--possibilities|--attached "
       "RACK\n"},
      // Help wins over arguments that would be wrong, and over the shared options.
      {{"--json", "moves", "only-one", "--help"}, "Usage: gridwright-cli moves BOARD.gam RACK"},
      {{"score", "--board", "b.gam", "-h", "extra"}, "Usage: gridwright-cli score WORD C,R"},
  };
  for (const auto& c : cases) {
    // The default dictionary does not exist, so these pass only if help is printed before any
    // dictionary is opened.
    const auto r = RunCli(c.args, "/nonexistent/twx.txt");
    EXPECT_EQ(r.code, kDone) << c.usage;
    EXPECT_EQ(r.err, "") << c.usage;
    EXPECT_NE(r.out.find(c.usage), std::string::npos) << r.out;
  }
  // The program's help names every command, and a command's help its options.
  const std::string program_help = RunCli({"--help"}).out;
  for (const Command& command : Commands())
    EXPECT_NE(program_help.find(std::string("\n  ") + command.name + " "), std::string::npos)
        << command.name;
  const std::string inspect_help = RunCli({"inspect", "--help"}).out;
  // The options of the inspect command must each appear in its help.
  for (const char* option : {"--rack RACK", "--possibilities RACK", "--attached RACK", "--dict"})
    EXPECT_NE(inspect_help.find(option), std::string::npos) << option;
}

TEST(CliCommandLine, Version) {
  const auto r = RunCli({"--version"});
  EXPECT_EQ(r.code, kDone);
  // The version printed is the one the build defines.
  EXPECT_EQ(r.out, std::string("gridwright-cli ") + GRIDWRIGHT_VERSION + "\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliCommandLine, ErrorsNameTheArgument) {
  const struct {
    std::vector<std::string> args;
    std::string first_line;
    std::string usage_part;
  } cases[] = {
      {{"frobnicate", "CAT"}, "gridwright-cli: unknown command frobnicate\n", "commands:"},
      {{"--frob", "lookup", "CAT"}, "gridwright-cli: unknown option --frob\n", "commands:"},
      {{"--dict"}, "gridwright-cli: --dict: 1 required FILE missing\n", "commands:"},
      {{"words", "--dict"}, "gridwright-cli: --dict: 1 required FILE missing\n", "usage: words"},
      {{"moves", "b.gam", "T", "--top"},
       "gridwright-cli: --top: 1 required N missing\n",
       "usage: moves BOARD.gam RACK [--top N]"},
      {{"moves", "b.gam", "T", "--top", "1", "--top", "2"},
       "gridwright-cli: --top: At Most 1 required but received 2\n",
       "usage: moves"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.code, kUsage) << c.first_line;
    EXPECT_EQ(r.out, "") << c.first_line;
    // Only the first line of standard error is compared; the usage text after it is checked by a
    // part.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.first_line);
    EXPECT_NE(r.err.find(c.usage_part), std::string::npos) << r.err;
  }
}

TEST(CliCommandLine, SharedOptionsOnEitherSide) {
  TempFile dict("twx.txt", "QI\nZA\n");
  const std::string json =
      "{\"status\": \"Found: 1 words...\", \"rows\": [{\"word\": \"QI\", \"points\": 11, "
      "\"length\": 2, \"image\": 2}]}\n";
  // The same request with the shared options before, after or mixed with the command arguments,
  // and with --dict=FILE as one word.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--json", "--dict", dict.path(), "rack", "QI"},
           {"rack", "QI", "--json", "--dict", dict.path()},
           {"--dict=" + dict.path(), "rack", "--json", "QI"},
       }) {
    // The default dictionary does not exist, so the output proves that the given --dict was used.
    const auto r = RunCli(args, "/nonexistent/twx.txt");
    EXPECT_EQ(r.code, kDone) << args.front();
    EXPECT_EQ(r.out, json) << args.front();
  }
}

TEST(CliCommandLine, DoubleDashEndsTheOptions) {
  TempFile dict("twx.txt", "QI\n");
  // After "--" a word that looks like an option is an argument.
  const auto r = RunCli({"lookup", "--", "--json"}, dict.path());
  // kAnsweredNo is the exit code for a word that is not in the list.
  EXPECT_EQ(r.code, kAnsweredNo);
  EXPECT_EQ(r.out, "Word not found!\n");
}

}  // namespace
}  // namespace gw::cli
