/*
 * Turns a word found for a board segment into the tiles to place by walking the segment cell by
 * cell, checking each occupied cell against the word and collecting a tile for each empty one.
 */
#include "core/segment_placement.h"

#include "core/text_scan.h"

namespace gw {

std::vector<PlacedTile> SegmentPlacement(const BoardModel& board, const Selection& segment,
                                         Direction direction, std::string_view word) {
  const bool down = direction == Direction::kDown;
  const int length = down ? segment.bottom - segment.top + 1 : segment.right - segment.left + 1;
  // The length comes from the rows when down and from the columns otherwise; a word of any other
  // length, or a segment with no direction, yields no tiles.
  if (direction == Direction::kNoPosition || static_cast<int>(word.size()) != length) return {};
  std::vector<PlacedTile> tiles;
  for (int i = 0; i < length; ++i) {
    const Cell cell{down ? segment.left : segment.left + i, down ? segment.top + i : segment.top};
    const char letter = word[static_cast<size_t>(i)];
    if (!board.IsEmpty(cell)) {
      const std::string_view there = Trimmed(board.Cell(cell));
      // A mismatch anywhere drops the whole placement, not just that cell.
      if (there.size() != 1 || UpperChar(there[0]) != UpperChar(letter)) return {};
      continue;
    }
    tiles.push_back(
        {static_cast<std::uint8_t>(cell.column), static_cast<std::uint8_t>(cell.row), letter});
  }
  return tiles;
}

}  // namespace gw
