// Output that cannot be written is an error with the system's reason, never a
// silent success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli/output_file.h"
#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::TempFile;

// Repeats text times times; zero or fewer gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct FullDiskRun {
  int code;
  std::string err;
};

// Runs the command with standard output on /dev/full, as a shell redirect would.
FullDiskRun RunOntoFullDisk(const std::vector<std::string>& args, const std::string& dict) {
  const int fd = ::open("/dev/full", O_WRONLY);
  // EXPECT rather than ASSERT, because this helper returns a value.
  EXPECT_GE(fd, 0);
  OutputFile file(fd);
  std::ostream out(&file);
  std::ostringstream err;
  const int code = cli::Run(args, out, err, dict);
  file.Close();
  return {code, err.str()};
}

TEST(CliFailedOutput, FullDiskIsAnErrorWithTheReason) {
  const TempFile dict("words.txt", "CAT\r\nACT\r\nDOG\r\n");
  const TempFile board("cat.gam", "C,A,T\r\n" + Repeat("\r\n", 14));
  const std::string line = "gridwright-cli: cannot write the output: No space left on device\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"rack", "CAT"},
                                               {"board", board.path()},
                                               {"words"},
                                               {"--json", "board", board.path()}}) {
    const FullDiskRun r = RunOntoFullDisk(args, dict.path());
    // A failed write gives the usage error code, whatever command produced the output.
    EXPECT_EQ(r.code, kUsage) << args.front();
    EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
  }
}

TEST(CliFailedOutput, AFailedStreamIsAnErrorToo) {
  const TempFile dict("words.txt", "CAT\r\n");
  std::ostream out(nullptr);  // every write fails
  std::ostringstream err;
  EXPECT_EQ(cli::Run({"rack", "CAT"}, out, err, dict.path()), kUsage);
  // The status line goes to standard error before the output, so it is written before the write
  // error is reported.
  EXPECT_EQ(
      err.str(),
      "Found: 1 words...\ngridwright-cli: cannot write the output: the output stream failed\n");
}

TEST(CliFailedOutput, CloseReportsAWriteThatFailsOnlyThen) {
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  OutputFile file(fd);
  std::ostream out(&file);
  // The text stays in OutputFile's buffer, so no write has failed yet.
  out << "buffered";
  EXPECT_EQ(file.Error(), 0);
  EXPECT_FALSE(file.Close());
  // The failed write surfaces only at Close, which returns false and keeps the errno as Error.
  EXPECT_EQ(file.Error(), ENOSPC);
}

}  // namespace
}  // namespace gw::cli
