#pragma once
// Runs gridwright-cli in-process on files made for the test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "tests/temp_folder.h"

namespace gw::cli::testing {

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& args,
                        const std::string& default_dict = "") {
  std::ostringstream out, err;
  const int code = Run(args, out, err, default_dict);
  return {code, out.str(), err.str()};
}

// A file in a fresh temporary folder, removed with the object.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& bytes) {
    dir_ = gw::testing::MakeTempFolder("gw-cli-");
    path_ = (dir_ / name).string();
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::filesystem::remove_all(dir_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

}  // namespace gw::cli::testing
