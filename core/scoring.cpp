#include "core/scoring.h"

#include <array>

namespace gw {
namespace {

constexpr std::array<int, 26> kLetterValues = {1, 3, 3, 2,  1, 4, 2, 4, 1, 8, 5, 1, 3,
                                               1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};

}  // namespace

int LetterValue(char ch) {
  if (ch < 'A' || ch > 'Z') return 0;
  return kLetterValues[static_cast<size_t>(ch - 'A')];
}

int ScoreWord(const BoardModel& board, Cell start, std::string_view word, Direction direction) {
  if (direction == Direction::kNoPosition) {
    int sum = 0;
    for (char ch : word) sum += LetterValue(ch);
    return sum;
  }
  if (direction != Direction::kAcross && direction != Direction::kDown) return 0;
  int sum = 0;
  int word_multiplier = 1;
  for (size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    const Cell cell = direction == Direction::kAcross ? Cell{start.column + step, start.row}
                                                      : Cell{start.column, start.row + step};
    const int value = LetterValue(word[i]);
    // A premium counts only where the word puts a new tile.
    if (!OnBoard(cell) || !board.IsEmpty(cell)) {
      sum += value;
      continue;
    }
    switch (SquareAt(cell.column, cell.row)) {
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
