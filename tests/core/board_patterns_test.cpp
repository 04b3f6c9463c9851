/*
 * Checks how board cells are read into search patterns. Each empty cell becomes '?', and filled
 * cells are read trimmed. SelectionToPattern accepts only a one-row or one-column selection.
 * ReadSegment and its row and column forms read between two positions on a line, clipped to the
 * board. CrossWordAt reads the word crossing a cell at right angles to the main direction.
 */
#include "core/board_patterns.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/scoring.h"

namespace gw {
namespace {

struct Placed {
  int column, row;
  std::string text;
};

// Builds a fresh board holding only the listed cells.
BoardModel BoardWith(const std::vector<Placed>& cells) {
  BoardModel board;
  for (const Placed& cell : cells) board.SetCell(cell.column, cell.row, cell.text);
  return board;
}

TEST(BoardPatterns, SelectionToPattern) {
  const BoardModel board = BoardWith({{4, 7, "T"},
                                      {6, 7, "E"},
                                      {0, 3, "Q"},
                                      {9, 14, "Z"},
                                      {2, 2, " K "},
                                      {3, 2, "AB"},
                                      {4, 2, "\t"}});
  struct Case {
    const char* name;
    Selection selection;
    std::optional<SegmentPattern> expected;
  };
  const Case cases[] = {
      {"row segment", {3, 7, 9, 7}, SegmentPattern{"?T?E???", Direction::kAcross}},
      {"column segment", {0, 2, 0, 4}, SegmentPattern{"?Q?", Direction::kDown}},
      {"two rows and three columns", {3, 6, 5, 7}, std::nullopt},
      {"single empty cell reads down", {5, 5, 5, 5}, SegmentPattern{"?", Direction::kDown}},
      {"single cell on the last row", {9, 14, 9, 14}, SegmentPattern{"Z", Direction::kDown}},
      {"cell values are trimmed, longer texts kept whole",
       {1, 2, 5, 2},
       SegmentPattern{"?KAB??", Direction::kAcross}},
      {"whole last column",
       {14, 0, 14, 14},
       SegmentPattern{std::string(15, '?'), Direction::kDown}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectionToPattern(board, c.selection), c.expected) << c.name;
}

TEST(BoardPatterns, ReadSegment) {
  const BoardModel board = BoardWith({{2, 2, "A"}, {2, 4, "B"}});
  // The third argument is the last column or row, inclusive: columns 1 to 3 of row 2 read "?A?".
  EXPECT_EQ(ReadSegment(board, {1, 2}, 3, Direction::kAcross), "?A?");
  EXPECT_EQ(ReadSegment(board, {2, 2}, 4, Direction::kDown), "A?B");
  EXPECT_EQ(ReadSegment(board, {2, 2}, 4, Direction::kNoPosition), "");
  // Only cells on the board are read.
  EXPECT_EQ(ReadRowSegment(board, {12, 2}, 16), "???");
  EXPECT_EQ(ReadColumnSegment(board, {15, 0}, 3), "");
}

TEST(BoardPatterns, CrossWordAt) {
  struct Case {
    const char* name;
    std::vector<Placed> cells;
    int column, row;
    Direction main_direction;
    CrossWord expected;
  };
  // The crossing word stops at the first empty cell each way, so X at row 3 is cut off by the
  // empty row 4. The target cell always reads as '?', and the start is the top or left end of the
  // word.
  const Case cases[] = {
      {"letters above and below",
       {{5, 5, "C"}, {5, 6, "A"}, {5, 8, "T"}, {5, 3, "X"}},
       5,
       7,
       Direction::kAcross,
       {"CA?T", {5, 5}}},
      {"no letter touches",
       {{5, 5, "C"}, {4, 7, "A"}, {6, 7, "T"}},
       5,
       7,
       Direction::kAcross,
       {"?", {5, 7}}},
      {"the cell itself is not read", {{5, 7, "Q"}}, 5, 7, Direction::kAcross, {"?", {5, 7}}},
      {"reaches the top edge",
       {{2, 0, "O"}, {2, 1, "X"}},
       2,
       2,
       Direction::kAcross,
       {"OX?", {2, 0}}},
      {"reaches the bottom edge",
       {{2, 13, "A"}, {2, 14, "S"}},
       2,
       12,
       Direction::kAcross,
       {"?AS", {2, 12}}},
      {"across under a main word down",
       {{0, 4, "A"}, {1, 4, "B"}, {3, 4, "C"}, {4, 4, " "}},
       2,
       4,
       Direction::kDown,
       {"AB?C", {0, 4}}},
      {"reaches the right edge", {{14, 9, "E"}}, 13, 9, Direction::kDown, {"?E", {13, 9}}},
      {"off the board", {}, 15, 7, Direction::kAcross, {"?", {15, 7}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CrossWordAt(BoardWith(c.cells), {c.column, c.row}, c.main_direction), c.expected)
        << c.name;
}

}  // namespace
}  // namespace gw
