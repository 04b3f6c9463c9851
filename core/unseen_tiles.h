#pragma once
// The unseen tiles: the standard set of 100 tiles less those on the board and
// on the rack, as a player counts them to know what the opponent may hold and
// what is left in the bag.
//
// On the board each letter A-Z in a cell's text is a tile of that
// letter and each letter a-z is a blank; on the rack each letter of either case
// is a tile of that letter (the rack box upper-cases what is typed) and `#` is a
// blank. Every other character is no tile. A board or rack holding more of a
// letter than the set has leaves that letter's count negative: counts and the
// total are kept as they are, so the total is always 100 less the tiles seen.
#include <array>
#include <string>
#include <string_view>

#include "core/board_model.h"

namespace gw {

// Index 0 to 25 for A to Z, then the blanks.
inline constexpr int kTileKinds = 27;
inline constexpr int kBlankKind = 26;

// How many tiles of each kind the standard set holds: 98 letters and 2 blanks.
inline constexpr std::array<int, kTileKinds> kTileSet{
    9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1,  // A-Z
    2,                                                                              // #
};

// Tiles a player's rack holds when full; the unseen tiles beyond it are in the bag.
inline constexpr int kRackTiles = 7;

// The character that shows a tile kind: A to Z, or # for a blank.
char TileSymbol(int kind);

struct UnseenTiles {
  std::array<int, kTileKinds> counts{};

  // The sum of all counts, negative ones included.
  int Total() const;
  // The tiles left in the bag once the opponent holds a full rack: the total
  // less seven, never below 0.
  int Bag() const;
  bool operator==(const UnseenTiles&) const = default;
};

// The set less the board's tiles and the rack's.
UnseenTiles CountUnseen(const BoardModel& board, std::string_view rack);

// "too many tiles: A 10 of 9, # 3 of 2" for the kinds whose count is negative
// (how many were seen, of how many the set holds); empty when there are none.
std::string UnseenWarning(const UnseenTiles& unseen);

// The window's line: "Unseen 58: AAAA B CC ##; bag 51", each kind with a
// positive count written as often as its count, kinds in A-Z order then the
// blanks, separated by spaces. "Unseen 0; bag 0" lists nothing. A warning, when
// there is one, follows after "; ".
std::string UnseenLine(const UnseenTiles& unseen);

}  // namespace gw
