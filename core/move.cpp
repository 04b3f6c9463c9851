#include "core/move.h"

#include <algorithm>
#include <cstdint>

namespace gw {

namespace {

// Points descending, row, column, across first, packed into one number that
// sorts the same way. Any int's points invert into 32 bits without overflow.
std::uint64_t OrderKey(const Move& m) {
  const auto inverted_points = static_cast<std::uint64_t>(std::int64_t{INT32_MAX} - m.points);
  return inverted_points << 24 | std::uint64_t{m.row} << 16 | std::uint64_t{m.column} << 8 |
         (m.down ? 1u : 0u);
}

bool WordBefore(const Move& a, const Move& b) {
  return std::lexicographical_compare(
      a.word.begin(), a.word.begin() + a.length, b.word.begin(), b.word.begin() + b.length,
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Where a move starts, as a number that sorts by row, column, across first.
std::size_t PlaceKey(const Move& m) {
  return (static_cast<std::size_t>(m.row) * kBoardSize + m.column) * 2 + (m.down ? 1 : 0);
}

// The indices of the moves, stably sorted by the key (below `keys`) of each.
template <typename KeyOf>
std::vector<std::uint32_t> CountingSort(const std::vector<std::uint32_t>& indices, std::size_t keys,
                                        KeyOf key_of) {
  std::vector<std::uint32_t> starts(keys + 1, 0);
  for (const std::uint32_t i : indices) ++starts[key_of(i) + 1];
  for (std::size_t k = 1; k <= keys; ++k) starts[k] += starts[k - 1];
  std::vector<std::uint32_t> sorted(indices.size());
  for (const std::uint32_t i : indices) sorted[starts[key_of(i)]++] = i;
  return sorted;
}

}  // namespace

bool MoveBefore(const Move& a, const Move& b) {
  const std::uint64_t key_a = OrderKey(a);
  const std::uint64_t key_b = OrderKey(b);
  return key_a != key_b ? key_a < key_b : WordBefore(a, b);
}

void SortMoves(std::vector<Move>& moves) {
  if (moves.size() < 2) return;
  int lowest = moves.front().points;
  int top = lowest;
  bool on_board = true;
  for (const Move& m : moves) {
    lowest = std::min(lowest, m.points);
    top = std::max(top, m.points);
    on_board = on_board && m.row < kBoardSize && m.column < kBoardSize;
  }
  const auto point_range = static_cast<std::size_t>(static_cast<std::int64_t>(top) - lowest + 1);
  // Points on a 15x15 board stay far below this; anything else still sorts.
  if (!on_board || point_range > (std::size_t{1} << 16)) {
    std::sort(moves.begin(), moves.end(), MoveBefore);
    return;
  }
  // Two stable counting sorts, by place and then by points, leave only the
  // moves of equal points and place to be put in word order; those runs are
  // short.
  std::vector<std::uint32_t> order(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  order = CountingSort(order, std::size_t{kBoardSize} * kBoardSize * 2,
                       [&moves](std::uint32_t i) { return PlaceKey(moves[i]); });
  order = CountingSort(order, point_range, [&moves, top](std::uint32_t i) {
    return static_cast<std::size_t>(top - moves[i].points);
  });
  // Runs of equal points and place go in word order; the word's first eight
  // bytes, read as one big-endian number, settle nearly every comparison.
  struct Entry {
    std::uint64_t word_start;
    std::uint32_t index;
  };
  std::vector<Entry> entries(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::uint64_t word_start = 0;
    for (std::size_t k = 0; k < 8; ++k)
      word_start = word_start << 8 | static_cast<unsigned char>(moves[order[i]].word[k]);
    entries[i] = {word_start, order[i]};
  }
  const auto same_key = [&moves](const Entry& a, const Entry& b) {
    return moves[a.index].points == moves[b.index].points &&
           PlaceKey(moves[a.index]) == PlaceKey(moves[b.index]);
  };
  const auto word_before = [&moves](const Entry& a, const Entry& b) {
    return a.word_start != b.word_start ? a.word_start < b.word_start
                                        : WordBefore(moves[a.index], moves[b.index]);
  };
  for (auto run = entries.begin(); run != entries.end();) {
    auto end = run + 1;
    while (end != entries.end() && same_key(*run, *end)) ++end;
    if (end - run > 1) std::sort(run, end, word_before);
    run = end;
  }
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
