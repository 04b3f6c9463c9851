/*
 * Counts the tiles not yet seen: it starts from the full set in kTileSet, takes one tile for each
 * tile character on the board and in the rack, and formats what remains. A count goes negative
 * when more of a kind are seen than the set holds. UnseenWarning reports those kinds, and
 * UnseenLine lists only the kinds with positive counts.
 */
#include "core/unseen_tiles.h"

#include <algorithm>
#include <optional>

namespace gw {
namespace {

bool IsUpper(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
bool IsLower(char ch) {
  return ch >= 'a' && ch <= 'z';
}

// The tile kind a board character stands for: a lower-case letter is a blank.
std::optional<int> BoardTile(char ch) {
  if (IsUpper(ch)) return ch - 'A';
  if (IsLower(ch)) return kBlankKind;
  return std::nullopt;
}

// The tile kind a rack character stands for: letters of either case, `#` a blank.
std::optional<int> RackTile(char ch) {
  if (IsUpper(ch)) return ch - 'A';
  // Unlike on the board, a lower-case rack letter counts as that letter's own tile.
  if (IsLower(ch)) return ch - 'a';
  if (ch == '#') return kBlankKind;
  return std::nullopt;
}

void TakeTile(UnseenTiles& unseen, std::optional<int> kind) {
  if (kind) --unseen.counts[static_cast<size_t>(*kind)];
}

void TakeBoardTiles(UnseenTiles& unseen, const BoardModel& board) {
  // Every character of a cell is counted, so a cell holding several letters takes several tiles.
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      for (char ch : board.Cell(column, row)) TakeTile(unseen, BoardTile(ch));
}

}  // namespace

char TileSymbol(int kind) {
  return kind == kBlankKind ? '#' : static_cast<char>('A' + kind);
}

int UnseenTiles::Total() const {
  int total = 0;
  for (int count : counts) total += count;
  return total;
}

int UnseenTiles::Bag() const {
  // The result is floored at 0, so fewer unseen tiles than a rack holds gives an empty bag rather
  // than a negative one.
  return std::max(0, Total() - kRackTiles);
}

UnseenTiles CountUnseen(const BoardModel& board, std::string_view rack) {
  UnseenTiles unseen{kTileSet};
  TakeBoardTiles(unseen, board);
  for (char ch : rack) TakeTile(unseen, RackTile(ch));
  return unseen;
}

std::string UnseenWarning(const UnseenTiles& unseen) {
  std::string over;
  for (int kind = 0; kind < kTileKinds; ++kind) {
    const size_t k = static_cast<size_t>(kind);
    if (unseen.counts[k] >= 0) continue;
    if (!over.empty()) over += ", ";
    over += TileSymbol(kind);
    over +=
        " " + std::to_string(kTileSet[k] - unseen.counts[k]) + " of " + std::to_string(kTileSet[k]);
  }
  return over.empty() ? over : "too many tiles: " + over;
}

std::string UnseenLine(const UnseenTiles& unseen) {
  std::string groups;
  for (int kind = 0; kind < kTileKinds; ++kind) {
    const int count = unseen.counts[static_cast<size_t>(kind)];
    if (count <= 0) continue;
    if (!groups.empty()) groups += ' ';
    groups.append(static_cast<size_t>(count), TileSymbol(kind));
  }
  // The total adds the negative counts too, so kinds seen too often lower it.
  std::string line = "Unseen " + std::to_string(unseen.Total());
  if (!groups.empty()) line += ": " + groups;
  line += "; bag " + std::to_string(unseen.Bag());
  const std::string warning = UnseenWarning(unseen);
  if (!warning.empty()) line += "; " + warning;
  return line;
}

}  // namespace gw
