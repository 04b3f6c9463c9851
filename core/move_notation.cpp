/*
 * Writes a move's first cell as row then column when across, column then row when down.
 */
#include "core/move_notation.h"

namespace gw {

std::string MovePlaceText(const Move& move) {
  const std::string column(1, static_cast<char>('A' + move.column));
  const std::string row = std::to_string(move.row + 1);
  return move.down ? column + row : row + column;
}

}  // namespace gw
