#pragma once
// Letter values and the score of a word laid on the board.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/board_model.h"
#include "core/cell.h"
#include "core/direction.h"

namespace gw {

inline constexpr std::array<int, 26> kLetterValues = {1, 3, 3, 2,  1, 4, 2, 4, 1, 8, 5, 1, 3,
                                                      1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};

// The tile value of an upper-case letter A-Z; 0 for anything else, so a letter
// that a blank supplies (written in lower case) scores nothing. Inline: the
// move search asks it for every tile it tries.
constexpr int LetterValue(char ch) {
  if (ch < 'A' || ch > 'Z') return 0;
  return kLetterValues[static_cast<std::size_t>(ch - 'A')];
}

// The word's score laid from start in direction: letter
// values, with letter and word premiums only on squares whose cell is empty. 0
// for an empty word or an unknown direction. Letters past the board's edge count
// at face value with no premium.
int ScoreWord(const BoardModel& board, Cell start, std::string_view word, Direction direction);

}  // namespace gw
