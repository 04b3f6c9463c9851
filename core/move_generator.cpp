#include "core/move_generator.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/move_bound.h"
#include "core/move_squares.h"

namespace gw {
namespace {

// The points of the tiles laid so far, built up as the search goes deeper.
struct RunningScore {
  int main = 0;  // the main word's letters, before its word premiums
  int word_multiplier = 1;
  int cross = 0;  // every finished cross-word
  int placed = 0;
};

// Where found moves go. With a count, keeps the points of the best `count`
// found so far, and turns away moves that can no longer be among them.
class MoveSink {
 public:
  MoveSink(std::vector<Move>& moves, std::size_t count) : moves_(moves), count_(count) {}

  // The lowest points a move still needs to be kept.
  int Threshold() const {
    return count_ != 0 && best_.size() == count_ ? best_.front() : std::numeric_limits<int>::min();
  }

  // A slot for a move of these points, or nullptr when it is not wanted.
  Move* Take(int points) {
    if (points < Threshold()) return nullptr;
    if (count_ != 0) Remember(points);
    return &moves_.emplace_back();
  }

 private:
  void Remember(int points) {
    best_.push_back(points);
    std::push_heap(best_.begin(), best_.end(), std::greater<>());
    if (best_.size() > count_) {
      std::pop_heap(best_.begin(), best_.end(), std::greater<>());
      best_.pop_back();
    }
  }

  std::vector<Move>& moves_;
  std::size_t count_;
  std::vector<int> best_;  // a min-heap
};

// The search along one direction. From each anchor the GADDAG is walked
// outward: the anchor's letter, then leftward over the squares before it,
// then, once the word's left end is settled, rightward in the word graph from
// the square after the anchor. Scores build up letter by letter.
class LineSearch {
 public:
  LineSearch(const WordGraph& graph, const MoveSquares& squares, const RackTiles& rack,
             MoveSink& sink)
      : arcs_(graph.Arcs().data()),
        gaddag_(graph.GaddagArcs().data()),
        gaddag_root_(graph.GaddagRoot()),
        squares_(squares),
        counts_(rack.counts),
        rack_size_(static_cast<int>(rack.tiles.size())),
        sink_(sink) {
    for (std::size_t letter = 0; letter < 26; ++letter)
      if (counts_[letter] > 0) rack_letters_ |= 1u << letter;
  }

  // Finds every move whose leftmost placed tile lies on the anchor; with
  // bounds, only those from starts whose bound reaches the sink's threshold.
  void SearchAnchor(int line, int anchor, const StartBounds* bounds) {
    line_index_ = line;
    line_ = squares_.Line(line);
    anchor_ = anchor;
    first_start_ = AnchorStarts(line_, anchor, rack_size_).first;
    right_open_ = anchor + 1 == kBoardSize || line_[anchor + 1].tile == 0;
    SetBounds(bounds);
    // Every move from here puts a tile on the anchor.
    const std::uint32_t usable = line_[anchor].cross_letters & UsableLetters();
    if (usable == 0 || gaddag_root_ == 0 || !StartMayWin(anchor)) return;
    LeftNode(anchor, gaddag_root_, {}, usable, false);
  }

 private:
  // Keeps, for each start, the best bound of that start and every start
  // before it, so that a leftward walk can stop once none of them may win.
  void SetBounds(const StartBounds* bounds) {
    bounds_ = bounds;
    if (bounds == nullptr) return;
    int best = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < bounds->size(); ++i) {
      best = std::max(best, (*bounds)[i]);
      best_up_to_[i] = best;
    }
  }

  // Whether a move starting at `start` may still be kept.
  bool StartWins(int start) const {
    return bounds_ == nullptr || (*bounds_)[StartIndex(start)] >= sink_.Threshold();
  }
  // Whether a move starting at `position` or before may still be kept.
  bool StartMayWin(int position) const {
    return bounds_ == nullptr || best_up_to_[StartIndex(position)] >= sink_.Threshold();
  }
  std::size_t StartIndex(int start) const {
    return static_cast<std::size_t>(std::min(start - first_start_, int{kRackCapacity} - 1));
  }

  // The arcs of a GADDAG node for square `position`, the letters read so far
  // lying to its right: each usable letter goes there, and the separator,
  // when may_end, ends the leftward part just after position.
  void LeftNode(int position, std::uint32_t node, const RunningScore& score, std::uint32_t usable,
                bool may_end) {
    for (std::uint32_t i = node;; ++i) {
      const Arc arc = gaddag_[i];
      const int letter = ArcLetter(arc);
      if (letter == kGaddagSeparator) {
        if (may_end) GoRight(position + 1, arc, score);
        return;
      }
      if (!may_end && (usable >> letter) == 0) return;
      if ((usable >> letter) & 1u) PlaceLeft(position, arc, letter, score);
      if (ArcIsLast(arc)) return;
    }
  }

  // Each way the rack supplies the arc's letter at a square left of the
  // anchor or on it: a tile of that letter, or a blank.
  void PlaceLeft(int position, Arc arc, int letter, const RunningScore& score) {
    const auto index = static_cast<std::size_t>(letter);
    if (counts_[index] > 0) {
      Take(index);
      AfterLeft(position, arc, Laid(position, static_cast<char>('A' + letter), score));
      PutBack(index);
    }
    if (counts_[kBlankIndex] > 0) {
      Take(kBlankIndex);
      AfterLeft(position, arc, Laid(position, static_cast<char>('a' + letter), score));
      PutBack(kBlankIndex);
    }
  }

  // After the letter at position, the leftmost so far: records the word when
  // it ends there, then tries the square before it.
  void AfterLeft(int position, Arc arc, const RunningScore& score) {
    const bool left_open = position == 0 || line_[position - 1].tile == 0;
    if (left_open && position < anchor_ && right_open_ && ArcEndsWord(arc)) {
      start_ = position;
      Record(anchor_, score);
    }
    const std::uint32_t child = ArcChild(arc);
    if (child == 0) return;
    if (!left_open) {
      FollowLeftTile(position - 1, child, score);
      return;
    }
    const int before = position - 1;
    const bool may_place =
        before >= 0 && !line_[before].anchor && score.placed < rack_size_ && StartMayWin(before);
    LeftNode(before, child, score, may_place ? UsableLetters() : 0, StartWins(position));
  }

  // The board tile at position, left of the anchor, read in the GADDAG.
  void FollowLeftTile(int position, std::uint32_t node, RunningScore score) {
    const char tile = line_[position].tile;
    const int letter = tile >= 'a' ? tile - 'a' : tile - 'A';
    for (std::uint32_t i = node;; ++i) {
      const Arc arc = gaddag_[i];
      if (ArcLetter(arc) == letter) {
        word_[static_cast<std::size_t>(position)] = tile;
        score.main += LetterValue(tile);
        AfterLeft(position, arc, score);
        return;
      }
      if (ArcLetter(arc) > letter || ArcIsLast(arc)) return;
    }
  }

  // The word's left end is start: goes on rightward from the square after
  // the anchor with the word graph's node the separator leads to.
  void GoRight(int start, Arc separator, const RunningScore& score) {
    const int next = anchor_ + 1;
    if (next == kBoardSize || (line_[next].tile == 0 && score.placed == rack_size_)) return;
    start_ = start;
    Extend(next, ArcChild(separator), score);
  }

  // The score with a rack tile showing letter laid at position.
  RunningScore Laid(int position, char letter, RunningScore score) {
    const MoveSquare& square = line_[position];
    word_[static_cast<std::size_t>(position)] = letter;
    const int value = LetterValue(letter) * square.letter_multiplier;
    score.main += value;
    score.word_multiplier *= square.word_multiplier;
    if (square.has_cross) score.cross += (square.cross_points + value) * square.word_multiplier;
    ++score.placed;
    return score;
  }

  void Extend(int position, std::uint32_t node, RunningScore score) {
    const MoveSquare& square = line_[position];
    if (square.tile != 0) {
      ExtendOverTile(position, node, score);
      return;
    }
    const std::uint32_t usable = square.cross_letters & UsableLetters();
    for (std::uint32_t i = node;; ++i) {
      const Arc arc = arcs_[i];
      const int letter = ArcLetter(arc);
      // Siblings come in letter order: none after the last usable letter.
      if ((usable >> letter) == 0) return;
      if ((usable >> letter) & 1u) {
        const auto index = static_cast<std::size_t>(letter);
        if (counts_[index] > 0) {
          Take(index);
          Advance(position, arc, Laid(position, static_cast<char>('A' + letter), score));
          PutBack(index);
        }
        if (counts_[kBlankIndex] > 0) {
          Take(kBlankIndex);
          Advance(position, arc, Laid(position, static_cast<char>('a' + letter), score));
          PutBack(kBlankIndex);
        }
      }
      if (ArcIsLast(arc)) return;
    }
  }

  // The letters the rack can still supply, as a letter mask.
  std::uint32_t UsableLetters() const {
    return counts_[kBlankIndex] > 0 ? kAllLetters26 : rack_letters_;
  }
  void Take(std::size_t index) {
    if (--counts_[index] == 0 && index != kBlankIndex) rack_letters_ &= ~(1u << index);
  }
  void PutBack(std::size_t index) {
    if (counts_[index]++ == 0 && index != kBlankIndex) rack_letters_ |= 1u << index;
  }

  void ExtendOverTile(int position, std::uint32_t node, RunningScore score) {
    const char tile = line_[position].tile;
    const int letter = tile >= 'a' ? tile - 'a' : tile - 'A';
    for (std::uint32_t i = node;; ++i) {
      const Arc arc = arcs_[i];
      if (ArcLetter(arc) == letter) {
        word_[static_cast<std::size_t>(position)] = tile;
        score.main += LetterValue(tile);
        Advance(position, arc, score);
        return;
      }
      if (ArcLetter(arc) > letter || ArcIsLast(arc)) return;
    }
  }

  // After the letter at position, right of the anchor: records the word when
  // it may end here, then goes on to the next square.
  void Advance(int position, Arc arc, const RunningScore& score) {
    const int next = position + 1;
    const bool open_next = next == kBoardSize || line_[next].tile == 0;
    if (open_next && ArcEndsWord(arc)) Record(position, score);
    if (next < kBoardSize && ArcChild(arc) != 0 && (!open_next || score.placed < rack_size_))
      Extend(next, ArcChild(arc), score);
  }

  void Record(int end, const RunningScore& score) {
    const bool down = squares_.direction == Direction::kDown;
    // A lone tile that also makes an across word is listed across only; a
    // lone tile always lies on the anchor.
    if (down && score.placed == 1 && line_[anchor_].has_cross) return;
    const int bonus = score.placed == static_cast<int>(kRackCapacity) ? kAllTilesBonus : 0;
    const int points = score.main * score.word_multiplier + score.cross + bonus;
    Move* move = sink_.Take(points);
    if (move == nullptr) return;
    move->points = points;
    const Cell first = LineCell(squares_.direction, line_index_, start_);
    move->column = static_cast<std::uint8_t>(first.column);
    move->row = static_cast<std::uint8_t>(first.row);
    move->down = down;
    move->length = static_cast<std::uint8_t>(end - start_ + 1);
    std::copy(word_.begin() + start_, word_.begin() + end + 1, move->word.begin());
    move->tile_count = static_cast<std::uint8_t>(score.placed);
    std::size_t placed = 0;
    for (int position = start_; position <= end; ++position) {
      if (line_[position].tile != 0) continue;
      const Cell cell = LineCell(squares_.direction, line_index_, position);
      move->tiles[placed++] = {static_cast<std::uint8_t>(cell.column),
                               static_cast<std::uint8_t>(cell.row),
                               word_[static_cast<std::size_t>(position)]};
    }
  }

  const Arc* arcs_;
  const Arc* gaddag_;
  std::uint32_t gaddag_root_;
  const MoveSquares& squares_;
  std::array<int, 27> counts_;
  std::uint32_t rack_letters_ = 0;  // bit L: the rack still holds a tile L
  int rack_size_;
  MoveSink& sink_;
  const MoveSquare* line_ = nullptr;
  const StartBounds* bounds_ = nullptr;
  StartBounds best_up_to_{};
  int first_start_ = 0;      // the earliest start a move from the anchor may have
  bool right_open_ = false;  // no tile just after the anchor
  int line_index_ = 0;
  int anchor_ = 0;
  int start_ = 0;
  std::array<char, kBoardSize> word_{};
};

// An anchor with the most any move from it can score.
struct AnchorJob {
  int bound;
  StartBounds start_bounds;
  int direction;  // 0 across, 1 down
  int line;
  int position;
};

std::vector<AnchorJob> Anchors(const std::array<MoveSquares, 2>& squares, const RackTiles& rack,
                               bool with_bounds) {
  const int rack_size = static_cast<int>(rack.tiles.size());
  const RackValueSums sums = BestValueSums(rack);
  std::vector<AnchorJob> jobs;
  for (int d = 0; d < 2; ++d) {
    for (int line = 0; line < kBoardSize; ++line) {
      const MoveSquare* squares_of_line = squares[static_cast<std::size_t>(d)].Line(line);
      for (int position = 0; position < kBoardSize; ++position) {
        if (!squares_of_line[position].anchor) continue;
        StartBounds bounds{};
        if (with_bounds) bounds = BoundsByStart(squares_of_line, position, rack_size, sums);
        jobs.push_back(
            {*std::max_element(bounds.begin(), bounds.end()), bounds, d, line, position});
      }
    }
  }
  return jobs;
}

std::vector<Move> Search(const WordGraph& graph, const BoardTiles& board, const RackTiles& rack,
                         std::size_t count) {
  std::vector<Move> moves;
  if (graph.Root() == 0 || rack.tiles.empty()) return moves;
  const std::array<MoveSquares, 2> squares = {PrepareSquares(graph, board, Direction::kAcross),
                                              PrepareSquares(graph, board, Direction::kDown)};
  std::vector<AnchorJob> jobs = Anchors(squares, rack, count != 0);
  if (count != 0)
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const AnchorJob& a, const AnchorJob& b) { return a.bound > b.bound; });
  MoveSink sink(moves, count);
  std::array<LineSearch, 2> searches = {LineSearch(graph, squares[0], rack, sink),
                                        LineSearch(graph, squares[1], rack, sink)};
  for (const AnchorJob& job : jobs) {
    if (job.bound < sink.Threshold()) break;
    searches[static_cast<std::size_t>(job.direction)].SearchAnchor(
        job.line, job.position, count != 0 ? &job.start_bounds : nullptr);
  }
  SortMoves(moves);
  if (count != 0 && moves.size() > count) moves.resize(count);
  return moves;
}

}  // namespace

std::vector<Move> FindMoves(const WordGraph& graph, const BoardTiles& board,
                            const RackTiles& rack) {
  return Search(graph, board, rack, 0);
}

std::vector<Move> FindTopMoves(const WordGraph& graph, const BoardTiles& board,
                               const RackTiles& rack, std::size_t count) {
  if (count == 0) return {};
  return Search(graph, board, rack, count);
}

}  // namespace gw
