#pragma once
// The fixed premium layout of the 15x15 board and the letter values.
#include <array>
#include <cstddef>
#include <cstdint>

namespace gw {

inline constexpr int kBoardSize = 15;

enum class SquareType : std::uint8_t {
  kPlain = 0,
  kDoubleLetter = 1,
  kDoubleWord = 2,
  kTripleLetter = 3,
  kTripleWord = 4,
  kCentre = 5,  // scores as plain
};

// Row by row: entry row * 15 + column. Symmetric about both diagonals.
inline constexpr std::array<std::uint8_t, kBoardSize* kBoardSize> kPremiumLayout = {
    4, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 4,  //
    0, 2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 2, 0,  //
    0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0,  //
    1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1,  //
    0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0,  //
    0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0,  //
    0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0,  //
    4, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 4,  //
    0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0,  //
    0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0,  //
    0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0,  //
    1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1,  //
    0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 0,  //
    0, 2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 2, 0,  //
    4, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 4,  //
};

// Square type at (column, row), both 0-14.
constexpr SquareType SquareAt(int column, int row) {
  return static_cast<SquareType>(
      kPremiumLayout[static_cast<std::size_t>(row * kBoardSize + column)]);
}

}  // namespace gw
