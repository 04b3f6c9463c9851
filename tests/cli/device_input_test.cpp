// Devices and FIFOs given as input files are refused at once with a reason,
// instead of being read without end or blocking the command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

TEST(CliDeviceInput, DevicesAndFifosAreRefused) {
  const TempFile folder("pipe-folder", "");
  const std::string fifo = folder.path() + ".fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--dict", "/dev/zero", "rack", "CAT"},
       "gridwright-cli: cannot read dictionary /dev/zero: it is not a regular file\n"},
      {{"--dict", fifo, "words"},
       "gridwright-cli: cannot read dictionary " + fifo + ": it is not a regular file\n"},
      {{"import", "yd", "/dev/zero"},
       "gridwright-cli: cannot read page /dev/zero: it is not a regular file\n"},
      {{"import", "nth", fifo},
       "gridwright-cli: cannot read page " + fifo + ": it is not a regular file\n"},
      {{"board", fifo},
       "gridwright-cli: " + fifo + " is not a board file: it is not a regular file.\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.code, kUsage) << c.args.back();
    EXPECT_EQ(r.out, "") << c.args.back();
    EXPECT_EQ(r.err, c.err) << c.args.back();
  }
  ::unlink(fifo.c_str());
}

}  // namespace
}  // namespace gw::cli
