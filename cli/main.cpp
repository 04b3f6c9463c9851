// gridwright-cli entry: the dictionary defaults to the one beside the executable.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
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
  return gw::cli::Run(args, std::cout, std::cerr, dict);
}
