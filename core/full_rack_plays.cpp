#include "core/full_rack_plays.h"

#include <algorithm>

#include "core/move_score.h"

namespace gw {
namespace {

// A run of squares a play of all seven tiles may cover: from its first square
// (after an empty square or the edge) over seven empty squares and the board
// tiles among and after them.
struct Span {
  int first = 0;
  int end = 0;  // one past the last square
  LetterCounts board_letters;
};

// Fills in the span from first; false when seven tiles cannot go there or
// none of its squares touches the board.
bool SpanFrom(const MoveSquare* line, int first, Span& span) {
  span = {first, first, {}};
  int empty = 0;
  bool touches = false;
  for (; span.end < kBoardSize; ++span.end) {
    const MoveSquare& square = line[span.end];
    if (square.tile != 0) {
      span.board_letters.Add(TileLetter(square.tile));
      continue;
    }
    if (empty == static_cast<int>(kRackCapacity)) break;
    if (square.cross_letters == 0) return false;
    touches = touches || square.anchor;
    ++empty;
  }
  return touches && empty == static_cast<int>(kRackCapacity);
}

// Whether the word fits the span: its board letters where the board's tiles
// are, and on each empty square a letter that makes the cross-word a word.
bool Fits(const MoveSquare* line, const Span& span, std::string_view word) {
  for (int i = 0; i < span.end - span.first; ++i) {
    const MoveSquare& square = line[span.first + i];
    const int letter = word[static_cast<std::size_t>(i)] - 'A';
    if (square.tile != 0 ? TileLetter(square.tile) != letter
                         : ((square.cross_letters >> letter) & 1u) == 0)
      return false;
  }
  return true;
}

class SpanPlays {
 public:
  SpanPlays(const MoveSquares& squares, int line, const Span& span, std::vector<Move>& plays)
      : squares_(squares),
        line_(squares.Line(line)),
        line_index_(line),
        span_(span),
        plays_(plays) {}

  // The plays of the word, one for each square the blank may stand on.
  void Add(const FullRackWord& word) {
    if (!Fits(line_, span_, word.letters)) return;
    if (word.blank < 0) {
      Record(word.letters, -1);
      return;
    }
    for (int i = span_.first; i < span_.end; ++i)
      if (line_[i].tile == 0 &&
          word.letters[static_cast<std::size_t>(i - span_.first)] - 'A' == word.blank)
        Record(word.letters, i);
  }

 private:
  // Records the word with the blank on the square at position blank_at (-1 none).
  void Record(std::string_view letters, int blank_at) {
    Move& move = plays_.emplace_back();
    const Cell first = LineCell(squares_.direction, line_index_, span_.first);
    move.column = static_cast<std::uint8_t>(first.column);
    move.row = static_cast<std::uint8_t>(first.row);
    move.down = squares_.direction == Direction::kDown;
    move.length = static_cast<std::uint8_t>(span_.end - span_.first);
    RunningScore score;
    for (int i = span_.first; i < span_.end; ++i) {
      const MoveSquare& square = line_[i];
      char& letter = move.word[static_cast<std::size_t>(i - span_.first)];
      if (square.tile != 0) {
        letter = square.tile;
        score.AddBoardTile(letter);
        continue;
      }
      letter = letters[static_cast<std::size_t>(i - span_.first)];
      if (i == blank_at) letter = static_cast<char>(letter - 'A' + 'a');
      score.AddPlaced(square, letter);
      const Cell cell = LineCell(squares_.direction, line_index_, i);
      move.tiles[move.tile_count++] = {static_cast<std::uint8_t>(cell.column),
                                       static_cast<std::uint8_t>(cell.row), letter};
    }
    move.points = score.Points();
  }

  const MoveSquares& squares_;
  const MoveSquare* line_;
  int line_index_;
  const Span& span_;
  std::vector<Move>& plays_;
};

}  // namespace

bool FullRackPlaysListed(const RackTiles& rack) {
  return rack.tiles.size() == kRackCapacity && rack.counts[kBlankIndex] <= 1;
}

std::vector<Move> FindFullRackPlays(const std::array<MoveSquares, 2>& squares,
                                    const RackTiles& rack, FullRackWords& words) {
  std::vector<Move> plays;
  if (!FullRackPlaysListed(rack)) return plays;
  for (const MoveSquares& direction : squares) {
    for (int line = 0; line < kBoardSize; ++line) {
      const MoveSquare* line_squares = direction.Line(line);
      if (std::none_of(line_squares, line_squares + kBoardSize,
                       [](const MoveSquare& square) { return square.anchor; }))
        continue;
      for (int first = 0; first + static_cast<int>(kRackCapacity) <= kBoardSize; ++first) {
        Span span;
        if ((first > 0 && line_squares[first - 1].tile != 0) ||
            !SpanFrom(line_squares, first, span))
          continue;
        SpanPlays span_plays(direction, line, span, plays);
        for (const FullRackWord& word : words.Words(span.board_letters)) span_plays.Add(word);
      }
    }
  }
  return plays;
}

}  // namespace gw
