// What the window's Moves page shows of a move: its place in players'
// notation, the order of its rows after a header click, and a listed word laid
// into the board segment it was found for.
#include <gtest/gtest.h>

#include "core/move_notation.h"
#include "core/move_rows.h"
#include "core/result_sort.h"
#include "core/segment_placement.h"
#include "tests/core/made_move.h"

namespace gw {
namespace {

using testing::MakeMove;

// The place names a column by letter from A at column 0 and a row by number from 1 at row 0;
// across puts the row first and down the column first, so column 7, row 7 reads 8H across and H8
// down, and column 14, row 9 across reads 10O.
TEST(MovePlaceTextTest, AcrossIsRowThenColumnAndDownColumnThenRow) {
  const struct {
    int column, row;
    bool down;
    const char* place;
  } cases[] = {
      {7, 7, false, "8H"},   {7, 7, true, "H8"},    {0, 0, false, "1A"},
      {14, 14, true, "O15"}, {14, 9, false, "10O"}, {0, 14, true, "A15"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MovePlaceText(MakeMove("AT", 2, c.column, c.row, c.down)), c.place) << c.place;
}

// Collects the rows' words in order, so a case can check a whole sorted order at once.
std::vector<std::string> Words(const std::vector<MoveRow>& rows) {
  std::vector<std::string> words;
  for (const MoveRow& row : rows) words.emplace_back(row.move.Word());
  return words;
}

// The rows cat and CAT tie on the word with case aside and on points, so the word and points cases
// also show that the sort keeps tied rows in their input order.
TEST(SortMoveRowsTest, EachColumnSortsBothWaysKeepingTiesInOrder) {
  const std::vector<MoveRow> rows = {
      {MakeMove("ZAX", 19, 7, 7, false), "8H", "EE"},
      {MakeMove("cat", 5, 2, 9, true), "C10", "#"},
      {MakeMove("CAT", 5, 7, 7, true), "H8", "S"},
      {MakeMove("AT", 12, 3, 7, false), "8D", "ee"},
  };
  const struct {
    MoveColumn column;
    int state;
    std::vector<std::string> words;
  } cases[] = {
      // Case aside, so cat and CAT tie and keep their order.
      {MoveColumn::kWord, kAscending, {"AT", "cat", "CAT", "ZAX"}},
      {MoveColumn::kWord, kDescending, {"ZAX", "cat", "CAT", "AT"}},
      // Numbers, not texts: 5 before 12.
      {MoveColumn::kPoints, kAscending, {"cat", "CAT", "AT", "ZAX"}},
      {MoveColumn::kPoints, kDescending, {"ZAX", "AT", "cat", "CAT"}},
      // Row, then column, then across before down.
      {MoveColumn::kPlace, kAscending, {"AT", "ZAX", "CAT", "cat"}},
      {MoveColumn::kLeave, kAscending, {"cat", "ZAX", "AT", "CAT"}},
  };
  // Each case sorts a fresh copy of the same four rows, so no case depends on an order left behind
  // by another.
  for (const auto& c : cases) {
    std::vector<MoveRow> sorted = rows;
    SortMoveRows(sorted, c.column, c.state);
    EXPECT_EQ(Words(sorted), c.words) << static_cast<int>(c.column) << '/' << c.state;
  }
}

// The move places one tile, a blank shown as s at column 9 of row 7, after CAT. The place comes
// from the move's start at column 6, row 7 across, giving 8G. The leave drops the rack's blank for
// the lower-case s and keeps S and E in rack order.
TEST(MoveRowsTest, EachRowHasItsPlaceAndTheRacksTilesNotPlaced) {
  Move move = MakeMove("CATs", 5, 6, 7, false);
  move.tile_count = 1;
  move.tiles[0] = {9, 7, 's'};
  const std::vector<MoveRow> rows = MoveRows({move}, "S#E");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].place, "8G");
  EXPECT_EQ(rows[0].leave, "SE");
}

// In the across segment, columns 3 to 5 of row 7, only column 3 is empty before the board's A and
// a t set with spaces around it. The down segment, rows 2 to 4 of column 2, has O in the middle.
// Tiles go only on empty cells. A word of the wrong length, a clashing board letter, or no
// direction gives no tiles.
TEST(SegmentPlacementTest, PlacesTheWordOnTheEmptyCellsWhenItFits) {
  BoardModel board;
  board.SetCell(4, 7, "A");
  board.SetCell(5, 7, " t ");
  board.SetCell(2, 3, "O");
  const Selection across{3, 7, 5, 7};
  const Selection down{2, 2, 2, 4};
  const struct {
    const char* name;
    Selection segment;
    Direction direction;
    const char* word;
    std::vector<std::array<int, 3>> tiles;  // column, row, letter
  } cases[] = {
      {"across", across, Direction::kAcross, "HAT", {{3, 7, 'H'}}},
      {"a blank's letter stays lower case", across, Direction::kAcross, "hAT", {{3, 7, 'h'}}},
      {"board letters compare with case aside", across, Direction::kAcross, "HaT", {{3, 7, 'H'}}},
      {"down", down, Direction::kDown, "NOD", {{2, 2, 'N'}, {2, 4, 'D'}}},
      {"too long", across, Direction::kAcross, "HATS", {}},
      {"too short", across, Direction::kAcross, "AT", {}},
      {"a board letter differs", across, Direction::kAcross, "HOT", {}},
      {"no position", across, Direction::kNoPosition, "HAT", {}},
  };
  // Letters come back widened to int, so each tile compares with the cases' column, row and letter
  // triples.
  for (const auto& c : cases) {
    std::vector<std::array<int, 3>> tiles;
    for (const PlacedTile& tile : SegmentPlacement(board, c.segment, c.direction, c.word))
      tiles.push_back({tile.column, tile.row, tile.letter});
    EXPECT_EQ(tiles, c.tiles) << c.name;
  }
}

// Every cell of the segment already holds the word, so there is no empty cell to fill and nothing
// comes back even though the word fits.
TEST(SegmentPlacementTest, AFullSegmentPlacesNothing) {
  BoardModel board;
  board.SetCell(0, 0, "A");
  board.SetCell(1, 0, "T");
  EXPECT_TRUE(SegmentPlacement(board, {0, 0, 1, 0}, Direction::kAcross, "AT").empty());
}

}  // namespace
}  // namespace gw
