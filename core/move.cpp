#include "core/move.h"

#include <algorithm>

namespace gw {

namespace {

// Points descending, row, column, across first, packed into one number that
// sorts the same way. Points stay far below 2^31 on a 15x15 board.
std::uint64_t OrderKey(const Move& m) {
  const auto inverted_points = static_cast<std::uint64_t>(0x7FFFFFFF - m.points);
  return inverted_points << 24 | std::uint64_t{m.row} << 16 | std::uint64_t{m.column} << 8 |
         (m.down ? 1u : 0u);
}

bool WordBefore(const Move& a, const Move& b) {
  return std::lexicographical_compare(
      a.word.begin(), a.word.begin() + a.length, b.word.begin(), b.word.begin() + b.length,
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

bool MoveBefore(const Move& a, const Move& b) {
  const std::uint64_t key_a = OrderKey(a);
  const std::uint64_t key_b = OrderKey(b);
  return key_a != key_b ? key_a < key_b : WordBefore(a, b);
}

void SortMoves(std::vector<Move>& moves) {
  // Sorting small keys and then moving each move once is much cheaper than
  // sorting the moves themselves.
  struct Entry {
    std::uint64_t key;
    std::uint32_t index;
  };
  std::vector<Entry> entries(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i)
    entries[i] = {OrderKey(moves[i]), static_cast<std::uint32_t>(i)};
  std::sort(entries.begin(), entries.end(), [&moves](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : WordBefore(moves[a.index], moves[b.index]);
  });
  std::vector<Move> sorted(moves.size());
  for (std::size_t i = 0; i < entries.size(); ++i) sorted[i] = moves[entries[i].index];
  moves = std::move(sorted);
}

std::string MovesFoundText(std::size_t count) {
  return "Found: " + std::to_string(count) + " moves...";
}

std::string MoveLeave(const Move& move, std::string_view rack_tiles) {
  std::array<int, 27> placed{};
  for (int i = 0; i < move.tile_count; ++i) {
    const char c = move.tiles[static_cast<std::size_t>(i)].letter;
    ++placed[c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : kBlankIndex];
  }
  std::string leave;
  for (const char c : rack_tiles) {
    int& still = placed[c == kBlankTile ? kBlankIndex : static_cast<std::size_t>(c - 'A')];
    if (still > 0)
      --still;
    else
      leave.push_back(c);
  }
  return leave;
}

}  // namespace gw
