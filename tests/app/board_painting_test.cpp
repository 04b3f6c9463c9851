#include "app/board_painting.h"

#include <gtest/gtest.h>

namespace gw::app {
namespace {

TEST(BoardPainting, EachSquareTypeHasItsColour) {
  const struct {
    int column, row;
    QColor colour;
  } cases[] = {
      {1, 0, {255, 255, 0}},    // plain
      {3, 0, {0, 255, 255}},    // double letter
      {1, 1, {249, 167, 255}},  // double word
      {5, 1, {0, 0, 255}},      // triple letter
      {0, 0, {255, 0, 0}},      // triple word
      {7, 7, {255, 0, 255}},    // the centre is not a double word
  };
  for (const auto& c : cases) {
    const SquareType type = SquareAt(c.column, c.row);
    EXPECT_EQ(BoardCellColor(type, false, Qt::green), c.colour) << c.column << "," << c.row;
    EXPECT_EQ(BoardCellColor(type, true, Qt::green), QColor(Qt::green));
  }
}

TEST(BoardPainting, SelectionColourCanMatchASquare) {
  // In inspect mode a selected triple-word square looks like an unselected one.
  const QColor red(255, 0, 0);
  EXPECT_EQ(BoardCellColor(SquareType::kTripleWord, true, red),
            BoardCellColor(SquareType::kTripleWord, false, red));
  const QColor blue(0, 0, 255);
  EXPECT_EQ(BoardCellColor(SquareType::kTripleLetter, true, blue),
            BoardCellColor(SquareType::kTripleLetter, false, blue));
}

TEST(BoardPainting, TextIsCentredByHalvingTowardsZero) {
  const struct {
    QRect cell;
    int width, height;
    QPoint origin;
  } cases[] = {
      {{0, 0, 20, 20}, 8, 13, {6, 3}},
      {{0, 0, 20, 20}, 7, 12, {6, 4}},       // (20 - 7) / 2 drops the half
      {{21, 42, 20, 20}, 9, 13, {26, 45}},   // the cell's own corner counts twice
      {{0, 0, 20, 20}, 0, 13, {10, 3}},      // an empty text
      {{0, 0, 20, 20}, 45, 13, {-12, 3}},    // wider than the cell: -25 / 2 is -12
      {{21, 21, 20, 20}, 65, 13, {-1, 24}},  // starts left of the cell's edge
  };
  for (const auto& c : cases)
    EXPECT_EQ(BoardTextOrigin(c.cell, c.width, c.height), c.origin) << c.cell.x() << "," << c.width;
}

}  // namespace
}  // namespace gw::app
