// gridwright-cli entry: the dictionary defaults to the one beside the executable.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output_file.h"
#include "core/program_files.h"

namespace {
std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}
}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string dict =
      (std::filesystem::path(ProgramFolder(argv[0])) / gw::kDictionaryFileName).string();
  gw::cli::OutputFile file(STDOUT_FILENO);
  std::ostream out(&file);
  const int code = gw::cli::Run(args, out, std::cerr, dict);
  // A failure seen while writing was reported by Run; the close can still fail.
  const bool reported = file.Error() != 0;
  if (!file.Close() && !reported) {
    std::cerr << gw::cli::WriteFailureLine(std::strerror(file.Error()));
    return gw::cli::kUsage;
  }
  return code;
}
