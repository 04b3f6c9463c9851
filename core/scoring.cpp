#include "core/scoring.h"

#include <array>

namespace gw {
namespace {

bool OnBoard(int column, int row) {
  return column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize;
}

}  // namespace

int ScoreWord(const BoardModel& board, int start_row, int start_column, std::string_view word,
              int direction) {
  if (direction == kNoPosition) {
    int sum = 0;
    for (char ch : word) sum += LetterValue(ch);
    return sum;
  }
  if (direction != kAcross && direction != kDown) return 0;
  int sum = 0;
  int word_multiplier = 1;
  for (size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    const int column = direction == kAcross ? start_column + step : start_column;
    const int row = direction == kDown ? start_row + step : start_row;
    const int value = LetterValue(word[i]);
    // A premium counts only where the word puts a new tile.
    if (!OnBoard(column, row) || !board.IsEmpty(column, row)) {
      sum += value;
      continue;
    }
    switch (SquareAt(column, row)) {
      case SquareType::kDoubleLetter:
        sum += 2 * value;
        break;
      case SquareType::kTripleLetter:
        sum += 3 * value;
        break;
      case SquareType::kDoubleWord:
        sum += value;
        word_multiplier *= 2;
        break;
      case SquareType::kTripleWord:
        sum += value;
        word_multiplier *= 3;
        break;
      case SquareType::kPlain:
      case SquareType::kCentre:
        sum += value;
        break;
    }
  }
  return sum * word_multiplier;
}

}  // namespace gw
