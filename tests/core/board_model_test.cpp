/*
 * Checks the fixed premium-square layout and the basic cell operations of BoardModel, including
 * which texts count as an empty cell.
 */
#include "core/board_model.h"

#include <gtest/gtest.h>

#include <map>

namespace gw {
namespace {

TEST(PremiumLayout, CountsAndSymmetry) {
  std::map<SquareType, int> counts;
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column) {
      ++counts[SquareAt(column, row)];
      EXPECT_EQ(SquareAt(column, row), SquareAt(row, column));
      // With columns 0 to 14, 14 - column is the left-right mirror; the line before checks the
      // diagonal mirror.
      EXPECT_EQ(SquareAt(column, row), SquareAt(14 - column, row));
      EXPECT_EQ(SquareAt(column, row), SquareAt(column, 14 - row));
    }
  // 164 + 24 + 16 + 12 + 8 + 1 is 225, every square of the 15 by 15 board.
  EXPECT_EQ(counts[SquareType::kPlain], 164);
  EXPECT_EQ(counts[SquareType::kDoubleLetter], 24);
  EXPECT_EQ(counts[SquareType::kDoubleWord], 16);
  EXPECT_EQ(counts[SquareType::kTripleLetter], 12);
  EXPECT_EQ(counts[SquareType::kTripleWord], 8);
  EXPECT_EQ(counts[SquareType::kCentre], 1);
  EXPECT_EQ(SquareAt(7, 7), SquareType::kCentre);
}

TEST(BoardModel, EmptyCellRule) {
  const struct {
    std::string text;
    bool empty;
  } cases[] = {{"", true},     {" ", true},  {"\t \r\n", true},
               {" A ", false}, {"A", false}, {"\xA0", false}};
  // A text of only spaces, tabs or line ends is empty; the byte 0xA0 is not treated as blank.
  for (const auto& c : cases) EXPECT_EQ(IsEmptyCellText(c.text), c.empty) << c.text;
}

TEST(BoardModel, CellsAndClear) {
  BoardModel board;
  EXPECT_TRUE(board.IsEmpty(14, 14));
  board.SetCell(14, 3, "Q");
  EXPECT_EQ(board.Cell(14, 3), "Q");
  // Row(3) is indexed by column, so it agrees with Cell(14, 3).
  EXPECT_EQ(board.Row(3)[14], "Q");
  EXPECT_FALSE(board.IsEmpty(14, 3));
  board.Clear();
  EXPECT_EQ(board, BoardModel{});
}

}  // namespace
}  // namespace gw
