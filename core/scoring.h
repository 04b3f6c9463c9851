#pragma once
// Letter values and the score of a word laid on the board.
#include <string_view>

#include "core/board_model.h"
#include "core/cell.h"
#include "core/direction.h"

namespace gw {

// The tile value of an upper-case letter A-Z; 0 for anything else, so a letter
// that a blank supplies (written in lower case) scores nothing.
int LetterValue(char ch);

// The word's score laid from start in direction: letter
// values, with letter and word premiums only on squares whose cell is empty. 0
// for an empty word or an unknown direction. Letters past the board's edge count
// at face value with no premium.
int ScoreWord(const BoardModel& board, Cell start, std::string_view word, Direction direction);

}  // namespace gw
