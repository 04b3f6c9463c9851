#pragma once
// A move of the search: the tiles it places and the main word they make.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cell.h"
#include "core/play_position.h"
#include "core/scoring.h"

namespace gw {

// A tile a move puts down: upper case from a letter tile, lower case for the
// letter a blank supplies.
struct PlacedTile {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  char letter = 0;
};

// Held flat, with no allocation, so a search can record thousands cheaply.
struct Move {
  int points = 0;
  std::uint8_t column = 0;  // first cell of the main word
  std::uint8_t row = 0;
  bool down = false;
  std::uint8_t length = 0;      // letters of the main word
  std::uint8_t tile_count = 0;  // tiles placed
  std::array<char, 15> word{};  // board letters as on the board, placed ones as placed
  std::array<PlacedTile, kRackCapacity> tiles{};

  Cell Start() const { return {column, row}; }
  Direction Along() const { return down ? Direction::kDown : Direction::kAcross; }
  std::string_view Word() const { return {word.data(), length}; }
};

// The list order: points descending, then start row, start column, across
// before down, then the word by byte value.
bool MoveBefore(const Move& a, const Move& b);

// The status text of a finished move search.
std::string MovesFoundText(std::size_t count);

// Puts moves in MoveBefore's order.
void SortMoves(std::vector<Move>& moves);

// The rack's tiles the move does not place, in rack order; a placed letter
// uses up the first such tile of the rack, a lower-case one the first blank.
std::string MoveLeave(const Move& move, std::string_view rack_tiles);

}  // namespace gw
