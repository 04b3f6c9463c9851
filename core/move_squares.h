#pragma once
// What the move search knows of each square in one direction: the letters a
// placed tile may take there (those whose cross-word is a word), the points of
// the tiles beside it across the line, its premiums and whether it is an
// anchor (an empty square a move must pass through to touch the board).
#include <array>
#include <cstdint>

#include "core/play_position.h"
#include "core/scoring.h"
#include "core/word_graph.h"

namespace gw {

inline constexpr std::uint32_t kAllLetters26 = (1u << 26) - 1;

struct MoveSquare {
  char tile = 0;           // as on the board; 0 when empty
  bool anchor = false;     // empty with a tile beside it (or the centre of an empty board)
  bool has_cross = false;  // a placed tile here makes a cross-word
  std::uint8_t letter_multiplier = 1;  // premiums count only for placed tiles
  std::uint8_t word_multiplier = 1;
  int cross_points = 0;                         // face value of the cross-word's board tiles
  std::uint32_t cross_letters = kAllLetters26;  // bit L: letter L may be placed here
};

// The squares of the board seen along a direction: entry line * 15 + position,
// where a line is a row (across) or a column (down) and the position runs
// along it.
struct MoveSquares {
  Direction direction = Direction::kAcross;
  std::array<MoveSquare, kBoardSize * kBoardSize> at{};

  const MoveSquare* Line(int line) const {
    return &at[static_cast<std::size_t>(line * kBoardSize)];
  }
};

// The first cells a move through an anchor may start from, so that each move
// is found from exactly one anchor: its leftmost. With a tile just before the
// anchor the move starts where that run of tiles starts; otherwise from the
// anchor or up to rack_size - 1 squares before it that are neither tiles nor
// anchors.
struct StartRange {
  int first = 0;
  int last = 0;
};
StartRange AnchorStarts(const MoveSquare* line, int anchor, int rack_size);

// The board's cell at a position of a line in direction.
Cell LineCell(Direction direction, int line, int position);

// Cross letters, cross points, premiums and anchors of every square.
MoveSquares PrepareSquares(const WordGraph& graph, const BoardTiles& board, Direction direction);

}  // namespace gw
