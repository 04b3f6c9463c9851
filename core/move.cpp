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
  // sorting the moves themselves. The word's first eight bytes, read as one
  // big-endian number, settle nearly every tie without looking at the move.
  struct Entry {
    std::uint64_t key;
    std::uint64_t word_start;
    std::uint32_t index;
  };
  std::vector<Entry> entries(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    std::uint64_t word_start = 0;
    for (std::size_t k = 0; k < 8; ++k)
      word_start = word_start << 8 | static_cast<unsigned char>(moves[i].word[k]);
    entries[i] = {OrderKey(moves[i]), word_start, static_cast<std::uint32_t>(i)};
  }
  std::sort(entries.begin(), entries.end(), [&moves](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.word_start != b.word_start) return a.word_start < b.word_start;
    return WordBefore(moves[a.index], moves[b.index]);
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
