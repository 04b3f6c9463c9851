#pragma once
// The way a word runs on the board.
namespace gw {

enum class Direction : int {
  kAcross = 0,      // along one row, columns increasing
  kDown = 1,        // along one column, rows increasing
  kNoPosition = 2,  // letter values alone
};

// The direction that crosses a word laid across or down.
constexpr Direction Crossing(Direction direction) {
  return direction == Direction::kAcross ? Direction::kDown : Direction::kAcross;
}

}  // namespace gw
