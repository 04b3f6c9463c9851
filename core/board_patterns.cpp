/*
 * Turns board cells into search patterns, one piece per cell: its trimmed text, or "?" when the
 * cell is empty. SelectionToPattern picks a direction from the selection's shape and passes the
 * segment to ReadSegment, which hands it to the row or the column reader. Both readers clip the
 * range to the board. CrossWordAt walks outward from one cell, perpendicular to the main
 * direction, gathering the touching letters on each side.
 */
#include "core/board_patterns.h"

#include <algorithm>

#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw {
namespace {

// A cell's contribution to a pattern: its trimmed text, or "?" when empty.
void AppendCellValue(const BoardModel& board, Cell cell, std::string& pattern) {
  // A cell holding several characters adds all of them, so a pattern can be longer than its
  // segment.
  const std::string_view value = Trimmed(board.Cell(cell));
  if (value.empty())
    pattern += '?';
  else
    pattern += value;
}

}  // namespace

std::optional<SegmentPattern> SelectionToPattern(const BoardModel& board,
                                                 const Selection& selection) {
  const bool several_columns = selection.right > selection.left;
  // A rectangle of several rows and several columns has no reading order; one column or a single
  // cell falls through to the down reading below.
  if (several_columns && selection.bottom > selection.top) return std::nullopt;
  const Cell start{selection.left, selection.top};
  if (several_columns)
    return SegmentPattern{ReadSegment(board, start, selection.right, Direction::kAcross),
                          Direction::kAcross};
  return SegmentPattern{ReadSegment(board, start, selection.bottom, Direction::kDown),
                        Direction::kDown};
}

std::string ReadSegment(const BoardModel& board, Cell start, int end, Direction direction) {
  if (direction == Direction::kAcross) return ReadRowSegment(board, start, end);
  if (direction == Direction::kDown) return ReadColumnSegment(board, start, end);
  return {};
}

std::string ReadRowSegment(const BoardModel& board, Cell start, int end_column) {
  std::string pattern;
  if (start.row < 0 || start.row >= kBoardSize) return pattern;
  // Example: start column -2 and end 20 read columns 0 to 14, and an end before the start reads
  // nothing.
  for (int column = std::max(start.column, 0); column <= std::min(end_column, kBoardSize - 1);
       ++column)
    AppendCellValue(board, {column, start.row}, pattern);
  return pattern;
}

std::string ReadColumnSegment(const BoardModel& board, Cell start, int end_row) {
  std::string pattern;
  if (start.column < 0 || start.column >= kBoardSize) return pattern;
  for (int row = std::max(start.row, 0); row <= std::min(end_row, kBoardSize - 1); ++row)
    AppendCellValue(board, {start.column, row}, pattern);
  return pattern;
}

CrossWord CrossWordAt(const BoardModel& board, Cell cell, Direction main_direction) {
  CrossWord cross{"?", cell};
  if (!OnBoard(cell)) return cross;
  // The cross-word runs down under a main word across, and across otherwise.
  const Cell step = main_direction == Direction::kAcross ? Cell{0, 1} : Cell{1, 0};
  auto filled = [&board](Cell at) { return OnBoard(at) && !board.IsEmpty(at); };

  std::string before;
  for (Cell at{cell.column - step.column, cell.row - step.row}; filled(at);
       at = {at.column - step.column, at.row - step.row}) {
    // Prepending keeps board order while walking backwards, and start ends on the farthest filled
    // cell.
    before.insert(0, Trimmed(board.Cell(at)));
    cross.start = at;
  }
  std::string after;
  for (Cell at{cell.column + step.column, cell.row + step.row}; filled(at);
       at = {at.column + step.column, at.row + step.row})
    after += Trimmed(board.Cell(at));
  cross.pattern = before + '?' + after;
  return cross;
}

}  // namespace gw
