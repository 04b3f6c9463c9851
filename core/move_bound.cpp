#include "core/move_bound.h"

#include <algorithm>
#include <functional>

#include "core/move_score.h"

namespace gw {
namespace {

// The running facts of a span as it grows to the right.
struct Span {
  int placed = 0;
  int board_points = 0;
  int word_multiplier = 1;
  std::array<int, 4> letter_slots{};  // placed squares by letter multiplier 1-3
  std::array<int, 4> cross_slots{};   // by the factor a tile's value gets in its cross-word
  int cross_points = 0;               // the cross-words' board tiles, multiplied
  LetterCounts board_letters;
};

// The most the best `placed` values earn on slots of factors 3, 2 and 1, the
// highest values on the highest factors; slots of factor 0 earn nothing.
int BestOnSlots(const RackValueSums& sums, const std::array<int, 4>& slots) {
  const int threes = slots[3];
  const int twos = threes + slots[2];
  const int ones = twos + slots[1];
  const auto at = [&sums](int n) { return sums[static_cast<std::size_t>(n)]; };
  return 3 * at(threes) + 2 * (at(twos) - at(threes)) + (at(ones) - at(twos));
}

int SpanBound(const Span& span, const RackValueSums& sums) {
  const int main =
      span.word_multiplier * (span.board_points + BestOnSlots(sums, span.letter_slots));
  return main + BestOnSlots(sums, span.cross_slots) + span.cross_points +
         AllTilesBonus(span.placed);
}

// Adds the square to the span; false when no tile can go there or max_tiles
// are placed already.
bool Grow(Span& span, const MoveSquare& square, int max_tiles) {
  if (square.tile != 0) {
    span.board_points += LetterValue(square.tile);
    span.board_letters.Add(TileLetter(square.tile));
    return true;
  }
  if (square.cross_letters == 0 || ++span.placed > max_tiles) return false;
  span.word_multiplier *= square.word_multiplier;
  ++span.letter_slots[square.letter_multiplier];
  if (square.has_cross) {
    ++span.cross_slots[square.letter_multiplier * square.word_multiplier];
    span.cross_points += square.cross_points * square.word_multiplier;
  } else {
    ++span.cross_slots[0];
  }
  return true;
}

}  // namespace

RackValueSums BestValueSums(const RackTiles& rack) {
  std::array<int, kRackCapacity> values{};
  std::size_t n = 0;
  for (const char tile : rack.tiles) values[n++] = tile == kBlankTile ? 0 : LetterValue(tile);
  std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n), std::greater<>());
  RackValueSums sums{};
  for (std::size_t k = 0; k < kRackCapacity; ++k) sums[k + 1] = sums[k] + values[k];
  return sums;
}

StartBounds BoundsByStart(const MoveSquare* line, int anchor, int rack_size, int max_tiles,
                          const RackValueSums& sums, FullRackWords& full_rack) {
  const StartRange starts = AnchorStarts(line, anchor, rack_size);
  StartBounds bounds{};
  for (int start = starts.first; start <= starts.last; ++start) {
    int& bound = bounds[static_cast<std::size_t>(start - starts.first)];
    Span span;
    for (int end = start; end < kBoardSize && Grow(span, line[end], max_tiles); ++end) {
      const bool closed = end + 1 == kBoardSize || line[end + 1].tile == 0;
      const bool spelled =
          span.placed < static_cast<int>(kRackCapacity) || full_rack.Possible(span.board_letters);
      if (end >= anchor && end > start && closed && spelled)
        bound = std::max(bound, SpanBound(span, sums));
    }
  }
  return bounds;
}

}  // namespace gw
