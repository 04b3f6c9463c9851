#pragma once
// Reading gridwright-cli's command line: the shared options, the command, its own
// options and arguments, and the conventional --help, -h and --version.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli.h"

namespace gw::cli {

struct CommandLine {
  const Command* command = nullptr;
  // The command's arguments, then any option it does not take, for it to refuse.
  std::vector<std::string> args;
  std::map<std::string, std::string> options;  // as Context::options
  std::optional<std::string> dict;
  bool json = false;
  std::optional<std::string> sort;
};

// The command line (without the program name) read; or, when it asks for help or
// the version, or cannot be read, the exit status after the answer went to `out`
// (help, version) or the error naming the bad argument to `err`.
std::variant<CommandLine, int> ReadCommandLine(const std::vector<std::string>& args,
                                               std::ostream& out, std::ostream& err);

}  // namespace gw::cli
