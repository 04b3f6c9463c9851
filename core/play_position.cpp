/*
 * Turns what the user typed into tiles for the move search. ReadBoardTiles walks the cells row by
 * row and stops at the first cell that, once trimmed, is neither empty nor one letter. ReadRack
 * upper-cases the rack and counts each tile by letter, with '#' counted at kBlankIndex.
 */
#include "core/play_position.h"

#include <algorithm>

#include "core/text_scan.h"

namespace gw {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool BoardTiles::Empty() const {
  return std::all_of(cells.begin(), cells.end(), [](char c) { return c == 0; });
}

BoardTilesRead ReadBoardTiles(const BoardModel& board) {
  BoardTiles tiles;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const std::string_view text = Trimmed(board.Cell(column, row));
      if (text.empty()) continue;
      // A lower-case letter is kept as typed, so it stands for a blank showing that letter. A
      // refused cell comes back with no tiles at all, even if earlier cells read well.
      if (text.size() != 1 || !IsLetter(text.front())) return {std::nullopt, {column, row}};
      tiles.cells[static_cast<std::size_t>(row * kBoardSize + column)] = text.front();
    }
  }
  return {tiles, {}};
}

std::string BoardRefusalText(Cell cell) {
  return "Cell " + std::to_string(cell.column) + "," + std::to_string(cell.row) +
         " holds neither one letter nor nothing.";
}

std::optional<RackTiles> ReadRack(std::string_view text) {
  // The length is checked on the raw text, so spaces count toward the seven. A space, or any
  // character other than a letter or '#', then refuses the rack in the loop.
  if (text.empty() || text.size() > kRackCapacity) return std::nullopt;
  RackTiles rack;
  for (const char c : UpperCase(text)) {
    if (c == kBlankTile) {
      ++rack.counts[kBlankIndex];
    } else if (c >= 'A' && c <= 'Z') {
      ++rack.counts[static_cast<std::size_t>(c - 'A')];
    } else {
      return std::nullopt;
    }
    rack.tiles.push_back(c);
  }
  return rack;
}

}  // namespace gw
