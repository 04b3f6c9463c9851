// Whole-file reads take regular files only and stop at a size limit, so that a
// FIFO, a device or a huge file neither blocks nor exhausts memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/board_file.h"
#include "core/dictionary.h"
#include "tests/temp_folder.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

class NonRegularFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = gw::testing::MakeTempFolder("gw-nonregular-"); }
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

TEST_F(NonRegularFiles, OnlyRegularFilesAreRead) {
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
    const FileBytesRead mapped = MapRegularFile(c.path);
    EXPECT_FALSE(mapped.bytes) << c.path;
    EXPECT_EQ(mapped.problem, c.problem) << c.path;
    EXPECT_EQ(mapped.reason, c.reason) << c.path;
    EXPECT_FALSE(ReadWholeFile(c.path)) << c.path;
    EXPECT_FALSE(Dictionary::Load(c.path)) << c.path;
  }
}

TEST_F(NonRegularFiles, AWholeFileReadStopsAtItsLimit) {
  const std::string at_limit = File("at.txt", std::string(size_t{1} << 20, 'A'));
  const std::string over = File("over.txt", std::string((size_t{1} << 20) + 1, 'A'));
  EXPECT_EQ(ReadRegularFile(at_limit, size_t{1} << 20).bytes->size(), size_t{1} << 20);
  const FileRead read = ReadRegularFile(over, size_t{1} << 20);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.problem, FileProblem::kTooLarge);
  EXPECT_EQ(read.reason, "it is larger than 1 MiB");
  EXPECT_EQ(kMaxWholeFileBytes, size_t{256} << 20);
  // Mapped (the file is large enough to be mapped) or read, the same limit.
  EXPECT_EQ(MapRegularFile(at_limit, size_t{1} << 20).bytes->View(),
            std::string(size_t{1} << 20, 'A'));
  const FileBytesRead mapped = MapRegularFile(over, size_t{1} << 20);
  EXPECT_FALSE(mapped.bytes);
  EXPECT_EQ(mapped.problem, FileProblem::kTooLarge);
  EXPECT_EQ(mapped.reason, "it is larger than 1 MiB");
  // A prefix read is not limited by the file's size.
  EXPECT_EQ(ReadRegularFilePrefix(over, 3).bytes, "AAA");
}

TEST_F(NonRegularFiles, MappedOrReadTheBytesAreTheFiles) {
  std::string large(kMapFrom + 5, 'B');
  large[7] = '\0';
  const struct {
    std::string bytes;
  } cases[] = {{""}, {"AA\r\nAB"}, {std::string(kMapFrom - 1, 'C')}, {large}};
  for (const auto& c : cases) {
    const std::string path = File("f.txt", c.bytes);
    FileBytesRead read = MapRegularFile(path);
    ASSERT_TRUE(read.bytes) << c.bytes.size();
    EXPECT_EQ(read.bytes->View(), c.bytes);
    // The bytes move with their owner.
    const FileBytes moved = std::move(*read.bytes);
    EXPECT_EQ(moved.View(), c.bytes);
  }
  // A file under /proc reports no length but has bytes.
  const FileBytesRead proc = MapRegularFile("/proc/self/status");
  ASSERT_TRUE(proc.bytes);
  EXPECT_EQ(proc.bytes->View().substr(0, 5), "Name:");
}

TEST_F(NonRegularFiles, BoardFilesRefuseFifosAndDevicesWithoutBlocking) {
  const std::string fifo = Fifo();
  EXPECT_EQ(ReadBoardFile(fifo).error, fifo + " is not a board file: it is not a regular file.");
  EXPECT_EQ(ReadBoardFile("/dev/zero").error,
            "/dev/zero is not a board file: it is not a regular file.");
  // A folder is a file that cannot be opened, as before.
  EXPECT_EQ(ReadBoardFile(Folder()).error, "Cannot open file " + Folder() + ".");
}

}  // namespace
}  // namespace gw
