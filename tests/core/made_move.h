#pragma once
// A listed move made by hand for the tests of its order and notation: a word
// with its points and first cell, and no tiles.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/move.h"

namespace gw::testing {

inline Move MakeMove(std::string_view word, int points, int column, int row, bool down) {
  Move move;
  move.points = points;
  move.column = static_cast<std::uint8_t>(column);
  move.row = static_cast<std::uint8_t>(row);
  move.down = down;
  move.length = static_cast<std::uint8_t>(word.size());
  std::copy(word.begin(), word.end(), move.word.begin());
  return move;
}

}  // namespace gw::testing
