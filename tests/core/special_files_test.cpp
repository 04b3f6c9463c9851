// Whole-file reads take regular files only and stop at a size limit, so that a
// FIFO, a device or a huge file neither blocks nor exhausts memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/board_file.h"
#include "core/dictionary.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

class SpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("gw-special-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A FIFO that nobody writes to: opening it for reading would block.
  std::string Fifo() {
    const std::string path = (dir_ / "pipe").string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Folder() const { return dir_.string(); }

 private:
  fs::path dir_;
};

TEST_F(SpecialFiles, OnlyRegularFilesAreRead) {
  const std::string fifo = Fifo();
  const struct {
    std::string path;
    FileProblem problem;
    std::string reason;
  } cases[] = {
      {fifo, FileProblem::kNotRegular, "it is not a regular file"},
      {"/dev/zero", FileProblem::kNotRegular, "it is not a regular file"},
      {Folder(), FileProblem::kCannotOpen, "it is a folder"},
      {Folder() + "/missing.txt", FileProblem::kCannotOpen, "No such file or directory"},
  };
  for (const auto& c : cases) {
    for (const FileRead& read : {ReadRegularFile(c.path), ReadRegularFilePrefix(c.path, 1)}) {
      EXPECT_FALSE(read.bytes) << c.path;
      EXPECT_EQ(read.problem, c.problem) << c.path;
      EXPECT_EQ(read.reason, c.reason) << c.path;
    }
    EXPECT_FALSE(ReadWholeFile(c.path)) << c.path;
    EXPECT_FALSE(Dictionary::Load(c.path)) << c.path;
  }
}

TEST_F(SpecialFiles, AWholeFileReadStopsAtItsLimit) {
  const std::string at_limit = File("at.txt", std::string(size_t{1} << 20, 'A'));
  const std::string over = File("over.txt", std::string((size_t{1} << 20) + 1, 'A'));
  EXPECT_EQ(ReadRegularFile(at_limit, size_t{1} << 20).bytes->size(), size_t{1} << 20);
  const FileRead read = ReadRegularFile(over, size_t{1} << 20);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.problem, FileProblem::kTooLarge);
  EXPECT_EQ(read.reason, "it is larger than 1 MiB");
  EXPECT_EQ(kMaxWholeFileBytes, size_t{256} << 20);
  // A prefix read is not limited by the file's size.
  EXPECT_EQ(ReadRegularFilePrefix(over, 3).bytes, "AAA");
}

TEST_F(SpecialFiles, BoardFilesRefuseFifosAndDevicesWithoutBlocking) {
  const std::string fifo = Fifo();
  EXPECT_EQ(ReadBoardFile(fifo).error, fifo + " is not a board file: it is not a regular file.");
  EXPECT_EQ(ReadBoardFile("/dev/zero").error,
            "/dev/zero is not a board file: it is not a regular file.");
  // A folder is a file that cannot be opened, as before.
  EXPECT_EQ(ReadBoardFile(Folder()).error, "Cannot open file " + Folder() + ".");
}

}  // namespace
}  // namespace gw
