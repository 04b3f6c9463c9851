#pragma once
// Reading patterns from the board: one character per cell of a row or column
// segment, the cell's trimmed text or "?" for an empty cell, and the cross-word
// pattern that runs perpendicular through one empty cell.
#include <optional>
#include <string>

#include "core/board_model.h"
#include "core/cell.h"
#include "core/direction.h"

namespace gw {

// The pattern of a selected segment and the direction it reads in (kAcross or kDown).
struct SegmentPattern {
  std::string pattern;
  Direction direction = Direction::kAcross;
  bool operator==(const SegmentPattern&) const = default;
};

// The cells of the selection in reading order: across when it spans several
// columns of one row, down otherwise (a single cell reads down). Empty optional
// when it spans several rows and several columns.
std::optional<SegmentPattern> SelectionToPattern(const BoardModel& board,
                                                 const Selection& selection);

// ReadRowSegment for kAcross (end is the last column), ReadColumnSegment for
// kDown (end is the last row); empty for any other direction.
std::string ReadSegment(const BoardModel& board, Cell start, int end, Direction direction);

// Cells (start.column..end_column, start.row), "?" for each empty one. Cells off
// the board are not read.
std::string ReadRowSegment(const BoardModel& board, Cell start, int end_column);

// Cells (start.column, start.row..end_row), "?" for each empty one. Cells off the
// board are not read.
std::string ReadColumnSegment(const BoardModel& board, Cell start, int end_row);

// A cross-word pattern and the cell of its first character.
struct CrossWord {
  std::string pattern;
  Cell start;
  bool operator==(const CrossWord&) const = default;
};

// The unbroken letters before and after cell perpendicular to
// main_direction, with "?" for the cell itself, which is not read: down the
// column under a main word across, across the row otherwise. "?" alone, starting
// at the cell, when no letter touches it that way or the cell is off the board.
CrossWord CrossWordAt(const BoardModel& board, Cell cell, Direction main_direction);

}  // namespace gw
