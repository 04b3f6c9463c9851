/*
 * Checks the unseen-tile count. CountUnseen subtracts every tile that a board and a rack show from
 * the standard set kTileSet. Total sums the per-kind counts, UnseenWarning names kinds seen more
 * often than the set holds, and UnseenLine formats the result. The helpers build expected counts
 * as a base with a few kinds overwritten, so each case states only the kinds that differ.
 */
#include "core/unseen_tiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gw {
namespace {

struct Placed {
  int column;
  int row;
  std::string text;
};

BoardModel BoardWith(const std::vector<Placed>& cells) {
  BoardModel board;
  for (const Placed& cell : cells) board.SetCell(cell.column, cell.row, cell.text);
  return board;
}

// The whole set, every cell of row 0 onwards holding one letter in turn, with
// `extra` more cells after it.
BoardModel FullSetBoard(const std::vector<std::string>& extra) {
  std::vector<Placed> cells;
  int at = 0;
  auto place = [&](const std::string& text) {
    // Cell number at is laid out row by row (column at % kBoardSize, row at / kBoardSize), so a
    // row fills before the next begins.
    cells.push_back({at % kBoardSize, at / kBoardSize, text});
    ++at;
  };
  // Each kind is placed kTileSet[kind] times. Blanks go in as lower-case "e", which CountUnseen
  // counts as a blank rather than an E, so the board shows exactly the set.
  for (int kind = 0; kind < kTileKinds; ++kind)
    for (int n = 0; n < kTileSet[static_cast<size_t>(kind)]; ++n)
      place(kind == kBlankKind ? "e" : std::string(1, TileSymbol(kind)));
  for (const std::string& text : extra) place(text);
  return BoardWith(cells);
}

// The counts of base with the given kinds changed to the given counts.
UnseenTiles With(UnseenTiles unseen, const std::map<char, int>& changed) {
  for (const auto& [symbol, count] : changed)
    unseen.counts[static_cast<size_t>(symbol == '#' ? kBlankKind : symbol - 'A')] = count;
  return unseen;
}

UnseenTiles SetWith(const std::map<char, int>& changed) {
  return With(UnseenTiles{kTileSet}, changed);
}

// Nothing unseen but the given kinds.
UnseenTiles NoneBut(const std::map<char, int>& changed) {
  return With(UnseenTiles{}, changed);
}

TEST(UnseenTiles, TheStandardSetHoldsAHundredTilesWithTwoBlanks) {
  EXPECT_EQ(UnseenTiles{kTileSet}.Total(), 100);
  EXPECT_EQ(kTileSet[kBlankKind], 2);
  EXPECT_EQ(TileSymbol(0), 'A');
  EXPECT_EQ(TileSymbol(25), 'Z');
  EXPECT_EQ(TileSymbol(kBlankKind), '#');
}

// In "board and rack", 3 board tiles and 7 rack tiles are seen, so 90 remain unseen, and A drops
// from 9 to 7. A kind seen past its set count goes negative and lowers Total. For example, Q on
// the board and q in the rack give -1 and the warning "Q 2 of 1". Board text such as "?" or "1"
// gives no tile.
TEST(UnseenTiles, Counts) {
  const struct {
    const char* name;
    BoardModel board;
    std::string rack;
    UnseenTiles expected;
    int total;
    std::string warning;
  } cases[] = {
      {"nothing seen", BoardModel{}, "", UnseenTiles{kTileSet}, 100, ""},
      {"board and rack", BoardWith({{6, 7, "C"}, {7, 7, "A"}, {8, 7, "T"}}), "AEINRS#",
       SetWith({{'A', 7},
                {'C', 1},
                {'T', 5},
                {'E', 11},
                {'I', 8},
                {'N', 5},
                {'R', 5},
                {'S', 3},
                {'#', 1}}),
       90, ""},
      {"a lower-case letter on the board is a blank, not its letter",
       BoardWith({{6, 7, "c"}, {7, 7, "A"}, {8, 7, "t"}}), "", SetWith({{'A', 8}, {'#', 0}}), 97,
       ""},
      {"rack letters count in either case; spaces and digits are no tiles",
       BoardWith({{0, 0, " Q "}, {1, 0, "1"}, {2, 0, "?"}}), "qi #9 ",
       SetWith({{'Q', -1}, {'I', 8}, {'#', 1}}), 96, "too many tiles: Q 2 of 1"},
      {"a cell holding several letters gives a tile for each", BoardWith({{0, 0, "Qu"}}), "",
       SetWith({{'Q', 0}, {'#', 1}}), 98, ""},
      {"a tenth A on the board", FullSetBoard({"A"}), "", NoneBut({{'A', -1}}), -1,
       "too many tiles: A 10 of 9"},
      {"the whole set on the board, a third blank and the rack over it too", FullSetBoard({"z"}),
       "ZZ#", NoneBut({{'Z', -2}, {'#', -2}}), -4, "too many tiles: Z 3 of 1, # 4 of 2"},
  };
  for (const auto& c : cases) {
    const UnseenTiles unseen = CountUnseen(c.board, c.rack);
    EXPECT_EQ(unseen, c.expected) << c.name;
    EXPECT_EQ(unseen.Total(), c.total) << c.name;
    EXPECT_EQ(UnseenWarning(unseen), c.warning) << c.name;
  }
}

// Each kind's symbol is repeated by its count, with groups in A to Z order and then #. The bag is
// Total minus 7 but shown as 0 below that, so 2 unseen gives bag 0. Negative kinds are left out of
// the list, and their warning follows the bag.
TEST(UnseenTiles, Line) {
  const struct {
    const char* name;
    UnseenTiles unseen;
    std::string line;
  } cases[] = {
      {"the whole set", UnseenTiles{kTileSet},
       "Unseen 100: AAAAAAAAA BB CC DDDD EEEEEEEEEEEE FF GGG HH IIIIIIIII J K LLLL MM NNNNNN "
       "OOOOOOOO PP Q RRRRRR SSSS TTTTTT UUUU VV WW X YY Z ##; bag 93"},
      {"a few kinds left", SetWith({{'A', 4}, {'B', 1}}),
       "Unseen 94: AAAA B CC DDDD EEEEEEEEEEEE FF GGG HH IIIIIIIII J K LLLL MM NNNNNN "
       "OOOOOOOO PP Q RRRRRR SSSS TTTTTT UUUU VV WW X YY Z ##; bag 87"},
      {"fewer than a rack: the bag is empty", NoneBut({{'A', 1}, {'#', 1}}),
       "Unseen 2: A #; bag 0"},
      {"nothing left", UnseenTiles{}, "Unseen 0; bag 0"},
      {"an over-full letter is left out of the list and warned of", SetWith({{'Q', -1}}),
       "Unseen 98: AAAAAAAAA BB CC DDDD EEEEEEEEEEEE FF GGG HH IIIIIIIII J K LLLL MM NNNNNN "
       "OOOOOOOO PP RRRRRR SSSS TTTTTT UUUU VV WW X YY Z ##; bag 91; too many tiles: Q 2 of 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnseenLine(c.unseen), c.line) << c.name;
}

}  // namespace
}  // namespace gw
