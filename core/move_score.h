#pragma once
// The points of a move, built up square by square along its line as its tiles
// are laid: the main word's letters (premiums only under placed tiles, word
// multipliers compounding), each placed tile's cross-word, and the bonus for
// placing every tile of a full rack.
#include "core/move_generator.h"
#include "core/move_squares.h"

namespace gw {

// The bonus a move of `placed` tiles earns: 50 for all seven, else none.
constexpr int AllTilesBonus(int placed) {
  return placed == static_cast<int>(kRackCapacity) ? kAllTilesBonus : 0;
}

struct RunningScore {
  int main = 0;  // the main word's letters, before its word premiums
  int word_multiplier = 1;
  int cross = 0;  // every finished cross-word
  int placed = 0;

  // A board tile the main word runs over: its face value, no premium.
  void AddBoardTile(char tile) { main += LetterValue(tile); }

  // A tile laid on the empty square, with the square's premiums and the
  // cross-word it makes there.
  void AddPlaced(const MoveSquare& square, char letter) {
    const int value = LetterValue(letter) * square.letter_multiplier;
    main += value;
    word_multiplier *= square.word_multiplier;
    if (square.has_cross) cross += (square.cross_points + value) * square.word_multiplier;
    ++placed;
  }

  int Points() const { return main * word_multiplier + cross + AllTilesBonus(placed); }
};

}  // namespace gw
