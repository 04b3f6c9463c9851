#pragma once
// What the move search starts from: the board's tiles and the rack's tiles,
// each read from what the user typed and refused when it is not a position.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/board_model.h"
#include "core/cell.h"

namespace gw {

inline constexpr char kBlankTile = '#';
inline constexpr std::size_t kRackCapacity = 7;
inline constexpr std::size_t kBlankIndex = 26;

// The board as tiles: per cell 0 (empty), 'A'-'Z' (a tile) or 'a'-'z' (a blank
// showing that letter), row by row.
struct BoardTiles {
  std::array<char, kBoardSize * kBoardSize> cells{};

  char At(int column, int row) const {
    return cells[static_cast<std::size_t>(row * kBoardSize + column)];
  }
  bool Empty() const;
};

// The letter (0 for A to 25 for Z) a board tile shows, whether a letter tile
// or a blank.
constexpr int TileLetter(char tile) {
  return tile >= 'a' ? tile - 'a' : tile - 'A';
}

// The tiles of the board, or the first cell (row by row from the top, left to
// right) that is neither empty nor one letter once trimmed.
struct BoardTilesRead {
  std::optional<BoardTiles> tiles;
  Cell refused;
};
BoardTilesRead ReadBoardTiles(const BoardModel& board);

// The one line that refuses a board at cell.
std::string BoardRefusalText(Cell cell);

// A rack: its tiles in order (A-Z and '#') and how many of each it holds
// (index 0-25 the letters, kBlankIndex the blanks).
struct RackTiles {
  std::string tiles;
  std::array<int, 27> counts{};
};

// The rack typed: 1 to 7 letters of either case (upper-cased) or '#'. Empty
// optional for anything else.
std::optional<RackTiles> ReadRack(std::string_view text);

}  // namespace gw
