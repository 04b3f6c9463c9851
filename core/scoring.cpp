/*
 * Scores a word by letter values alone for kNoPosition, or laid across or down from a start cell.
 * Laid words get letter premiums on single tiles, and every word premium under a new tile
 * multiplies the whole sum.
 */
#include "core/scoring.h"

namespace gw {

int ScoreWord(const BoardModel& board, Cell start, std::string_view word, Direction direction) {
  if (direction == Direction::kNoPosition) {
    int sum = 0;
    for (char ch : word) sum += LetterValue(ch);
    return sum;
  }
  // Any direction other than across or down scores 0.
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
      // The centre square adds no word multiplier here.
      case SquareType::kCentre:
        sum += value;
        break;
    }
  }
  // Example: "CAT" across from (0,0) on an empty board puts C on a triple word for 3, then A and T
  // on plain squares for 1 each, giving 5 × 3 = 15.
  return sum * word_multiplier;
}

}  // namespace gw
