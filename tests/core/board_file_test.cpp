/*
 * Checks the board file format both ways. BoardFileBytes writes a BoardModel as fifteen
 * comma-separated rows ended by CR LF. ParseBoardFile turns bytes back into a board, or into a
 * one-sentence error naming the file. ReadBoardFile adds the disk side, tested through
 * ScratchFile, which writes bytes into a fresh temporary folder that its destructor deletes. The
 * first round trip changes the text, since empty cells open as a single space and are then saved
 * quoted; the board opened from the second file equals the first.
 */
#include "core/board_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/temp_folder.h"

namespace gw {
namespace {

// Fourteen commas separate fifteen empty cells, so fifteen of these 16-byte lines, 240 bytes, are
// a whole empty board.
const std::string kEmptyLine = std::string(14, ',') + "\r\n";

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// A file in a fresh temporary folder, removed with the object.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& bytes)
      : dir_(gw::testing::MakeTempFolder("gw-board-")), path_((dir_ / "board.gam").string()) {
    // Binary mode keeps CR LF and NUL bytes as given. The temporary stream closes at the end of
    // this statement, so the file is complete before any test reads it.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~ScratchFile() { std::filesystem::remove_all(dir_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

TEST(BoardFile, EmptyBoardIsFifteenLinesOfFourteenCommas) {
  EXPECT_EQ(BoardFileBytes(BoardModel{}), Repeat(kEmptyLine, 15));
}

// Opened once, the empty cells hold a single space: saved again they are quoted,
// all but the last of each row, and the second file opens to the same board.
TEST(BoardFile, OpenAndSaveAgain) {
  const std::string first =
      ",,,,,,C,A,T,,,,,,\r\n" + Repeat(kEmptyLine, 13) + ",,,,,,,,,,,,,,Z\r\n";
  const std::string quoted_space = "\" \",";
  // Cells that opened as a space are written as a quoted space. The last cell of each row opened
  // empty and is written as nothing. Row 0 is therefore six quoted spaces, C,A,T, then five quoted
  // spaces, and the last row is fourteen quoted spaces before Z.
  const std::string second = Repeat(quoted_space, 6) + "C,A,T," + Repeat(quoted_space, 5) + "\r\n" +
                             Repeat(Repeat(quoted_space, 14) + "\r\n", 13) +
                             Repeat(quoted_space, 14) + "Z\r\n";

  const BoardFileRead opened = ParseBoardFile(first, "first.gam");
  ASSERT_TRUE(opened.board.has_value()) << opened.error;
  EXPECT_EQ(opened.board->Cell(6, 0), "C");
  EXPECT_EQ(opened.board->Cell(8, 0), "T");
  // An empty item between two commas opens as a space, while the item after the last comma is not
  // read and stays empty.
  EXPECT_EQ(opened.board->Cell(0, 0), " ");
  EXPECT_EQ(opened.board->Cell(14, 0), "");
  EXPECT_EQ(opened.board->Cell(14, 14), "Z");
  EXPECT_EQ(BoardFileBytes(*opened.board), second);

  const BoardFileRead reopened = ParseBoardFile(second, "second.gam");
  ASSERT_TRUE(reopened.board.has_value()) << reopened.error;
  EXPECT_EQ(*reopened.board, *opened.board);
}

TEST(BoardFile, AcceptedLayouts) {
  const struct {
    std::string name;
    std::string bytes;
    std::string cell_0_0;  // what the top left cell holds
    std::string cell_1_14;
  } cases[] = {
      {"CR LF", "A B\r\n" + Repeat("\r\n", 13) + ",Q\r\n", "A", "Q"},
      {"LF", "A\n" + Repeat("\n", 13) + ",Q", "A", "Q"},
      {"CR", "A\r" + Repeat("\r", 13) + ",Q\r", "A", "Q"},
      {"mixed ends", "A\n" + Repeat("\r\n\n\r", 4) + "\r\n,Q", "A", "Q"},
      {"lines after the fifteenth", Repeat("A\r\n", 14) + ",Q\r\nJUNK\r\nMORE\r\n", "A", "Q"},
      {"NUL after the fifteenth line", Repeat("A\r\n", 14) + ",Q\r\n" + std::string(3, '\0') + "x",
       "A", "Q"},
      {"an empty line is an empty row", "\r\n" + Repeat("\r\n", 13) + ",Q\r\n", "", "Q"},
      {"any text in a cell", "\"a, \"\"b\"\"\"" + Repeat("\r\n", 14) + ",7x\r\n", "a, \"b\"", "7x"},
  };
  // Every kind of line end counts alike. In the mixed case, LF ends row 0, each of the four
  // repeats holds three ends and the final CR LF one more, so ,Q lands on row 14.
  for (const auto& c : cases) {
    const BoardFileRead read = ParseBoardFile(c.bytes, "x.gam");
    ASSERT_TRUE(read.board.has_value()) << c.name << ": " << read.error;
    EXPECT_EQ(read.board->Cell(0, 0), c.cell_0_0) << c.name;
    EXPECT_EQ(read.board->Cell(1, 14), c.cell_1_14) << c.name;
  }
  // An empty line leaves fifteen empty cells, not spaces.
  const BoardFileRead empty_rows = ParseBoardFile(Repeat("\r\n", 15), "x.gam");
  ASSERT_TRUE(empty_rows.board.has_value());
  EXPECT_EQ(*empty_rows.board, BoardModel{});
}

TEST(BoardFile, RefusedFilesGiveOneSentenceNamingTheFile) {
  // The length is given because the literal holds NUL bytes, which would otherwise cut the string
  // short.
  const std::string png_head("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
  // A last line without a line end still counts, so "A,B" is one line. A NUL among the first
  // fifteen lines is refused as binary data, not as a short file.
  const struct {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"", "b.gam holds 0 lines; a board file needs fifteen."},
      {"A,B", "b.gam holds 1 line; a board file needs fifteen."},
      {Repeat(kEmptyLine, 5), "b.gam holds 5 lines; a board file needs fifteen."},
      {Repeat(kEmptyLine, 14), "b.gam holds 14 lines; a board file needs fifteen."},
      // A NUL ends the text, so the fifteenth line never comes.
      {Repeat(kEmptyLine, 10) + std::string(1, '\0') + Repeat(kEmptyLine, 5),
       "b.gam is not a board file: it holds binary data."},
      {png_head + Repeat("\r\n", 20), "b.gam is not a board file: it holds binary data."},
      {std::string(kMaxBoardFileBytes + 1, ','),
       "b.gam is not a board file: it is larger than 16 MiB."},
  };
  for (const auto& c : cases) {
    const BoardFileRead read = ParseBoardFile(c.bytes, "b.gam");
    EXPECT_FALSE(read.board.has_value()) << c.error;
    EXPECT_EQ(read.error, c.error);
  }
}

// A long line is still a board line: it opens, the items past the fifteenth dropped.
TEST(BoardFile, LongLinesOpen) {
  // Each row line holds 5000 items; only the first fifteen become cells, so Cell(14, 0) is the
  // fifteenth A.
  std::string many_items;
  for (int i = 0; i < 5000; ++i) many_items += "A,";
  const std::string one_cell(10000, 'B');
  // The last line has no line end and one 10000-byte item, so column 0 of row 14 takes it whole
  // and column 1 stays empty.
  const BoardFileRead read = ParseBoardFile(Repeat(many_items + "\r\n", 14) + one_cell, "long.gam");
  ASSERT_TRUE(read.board.has_value()) << read.error;
  EXPECT_EQ(read.board->Cell(14, 0), "A");
  EXPECT_EQ(read.board->Cell(0, 14), one_cell);
  EXPECT_EQ(read.board->Cell(1, 14), "");
}

// A line break inside a cell would split its row line and shift every row below.
TEST(BoardFile, LineBreaksInCellsAreSavedAsSpaces) {
  BoardModel board;
  board.SetCell(0, 0, "A\r\nB");
  board.SetCell(3, 1, std::string("\0", 1));
  board.SetCell(2, 14, "Z");
  const BoardFileRead read = ParseBoardFile(BoardFileBytes(board), "x.gam");
  ASSERT_TRUE(read.board.has_value()) << read.error;
  // CR and LF each become one space, so the two-byte break gives two spaces; the NUL cell reads
  // back as a single space.
  EXPECT_EQ(read.board->Cell(0, 0), "A  B");
  EXPECT_EQ(read.board->Cell(3, 1), " ");
  EXPECT_EQ(read.board->Cell(2, 14), "Z");
}

TEST(BoardFile, ReadFromDisk) {
  BoardModel board;
  board.SetCell(7, 7, "Q");
  board.SetCell(0, 3, "a, \"quoted\" cell");
  const ScratchFile saved(BoardFileBytes(board));
  const BoardFileRead read = ReadBoardFile(saved.path());
  ASSERT_TRUE(read.board.has_value()) << read.error;
  EXPECT_EQ(read.board->Cell(7, 7), "Q");
  EXPECT_EQ(read.board->Cell(0, 3), "a, \"quoted\" cell");

  const std::string missing = "/nonexistent/folder/board.gam";
  EXPECT_EQ(ReadBoardFile(missing).error, "Cannot open file " + missing + ".");
  const std::string folder = std::filesystem::temp_directory_path().string();
  // A folder gets the same message as a missing path.
  EXPECT_EQ(ReadBoardFile(folder).error, "Cannot open file " + folder + ".");
}

// A huge file is refused after reading no more than the limit allows.
TEST(BoardFile, HugeFileIsRefused) {
  const ScratchFile huge(Repeat(kEmptyLine, 15));
  // 100 << 20 bytes is 100 MiB. The added bytes are zeros, yet the expected error is the size
  // refusal, not the binary-data one.
  std::filesystem::resize_file(huge.path(), std::uintmax_t{100} << 20);
  const BoardFileRead read = ReadBoardFile(huge.path());
  EXPECT_FALSE(read.board.has_value());
  EXPECT_EQ(read.error, huge.path() + " is not a board file: it is larger than 16 MiB.");
}

}  // namespace
}  // namespace gw
