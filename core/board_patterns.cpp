#include "core/board_patterns.h"

#include <algorithm>

#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw {
namespace {

bool OnBoard(int column, int row) {
  return column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize;
}

// A cell's contribution to a pattern: its trimmed text, or "?" when empty.
void AppendCellValue(const BoardModel& board, int column, int row, std::string& pattern) {
  const std::string_view value = Trimmed(board.Cell(column, row));
  if (value.empty())
    pattern += '?';
  else
    pattern += value;
}

}  // namespace

std::optional<SegmentPattern> SelectionToPattern(const BoardModel& board,
                                                 const Selection& selection) {
  const bool several_columns = selection.right > selection.left;
  if (several_columns && selection.bottom > selection.top) return std::nullopt;
  if (several_columns)
    return SegmentPattern{
        ReadSegment(board, selection.top, selection.left, selection.right, kAcross), kAcross};
  return SegmentPattern{ReadSegment(board, selection.top, selection.left, selection.bottom, kDown),
                        kDown};
}

std::string ReadSegment(const BoardModel& board, int start_row, int start_column, int end,
                        int direction) {
  if (direction == kAcross) return ReadRowSegment(board, start_column, start_row, end);
  if (direction == kDown) return ReadColumnSegment(board, start_column, start_row, end);
  return {};
}

std::string ReadRowSegment(const BoardModel& board, int start_column, int row, int end_column) {
  std::string pattern;
  if (row < 0 || row >= kBoardSize) return pattern;
  for (int column = std::max(start_column, 0); column <= std::min(end_column, kBoardSize - 1);
       ++column)
    AppendCellValue(board, column, row, pattern);
  return pattern;
}

std::string ReadColumnSegment(const BoardModel& board, int column, int start_row, int end_row) {
  std::string pattern;
  if (column < 0 || column >= kBoardSize) return pattern;
  for (int row = std::max(start_row, 0); row <= std::min(end_row, kBoardSize - 1); ++row)
    AppendCellValue(board, column, row, pattern);
  return pattern;
}

CrossWord CrossWordAt(const BoardModel& board, int column, int row, int main_direction) {
  CrossWord cross{"?", column, row};
  if (!OnBoard(column, row)) return cross;
  // The cross-word runs down under a main word across, and across otherwise.
  const int step_column = main_direction == kAcross ? 0 : 1;
  const int step_row = main_direction == kAcross ? 1 : 0;

  std::string before;
  for (int c = column - step_column, r = row - step_row; OnBoard(c, r) && !board.IsEmpty(c, r);
       c -= step_column, r -= step_row) {
    before.insert(0, Trimmed(board.Cell(c, r)));
    cross.start_column = c;
    cross.start_row = r;
  }
  std::string after;
  for (int c = column + step_column, r = row + step_row; OnBoard(c, r) && !board.IsEmpty(c, r);
       c += step_column, r += step_row)
    after += Trimmed(board.Cell(c, r));
  cross.pattern = before + '?' + after;
  return cross;
}

}  // namespace gw
