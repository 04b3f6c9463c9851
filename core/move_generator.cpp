#include "core/move_generator.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

#include "core/full_rack_plays.h"
#include "core/left_parts.h"
#include "core/move_bound.h"
#include "core/move_score.h"
#include "core/move_squares.h"

namespace gw {
namespace {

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

// The search along one direction: from each anchor, every run of squares the
// rack and the board tiles can spell, walked letter by letter in the graph.
class LineSearch {
 public:
  // Places at most max_tiles tiles a move.
  LineSearch(const WordGraph& graph, const MoveSquares& squares, const RackTiles& rack,
             int max_tiles, const std::vector<LeftPart>& left_parts, MoveSink& sink)
      : arcs_(graph.Arcs().data()),
        node_letters_(graph.NodeLetters().data()),
        root_(graph.Root()),
        squares_(squares),
        counts_(rack.counts),
        rack_size_(static_cast<int>(rack.tiles.size())),
        max_tiles_(max_tiles),
        left_parts_(&left_parts),
        sink_(sink) {
    for (std::size_t letter = 0; letter < 26; ++letter)
      if (counts_[letter] > 0) rack_letters_ |= 1u << letter;
  }

  // Finds every move whose leftmost placed tile lies on the anchor; with
  // bounds, only those from starts whose bound reaches the sink's threshold.
  void SearchAnchor(int line, int anchor, const StartBounds* bounds) {
    bounds_ = bounds;
    line_index_ = line;
    line_ = squares_.Line(line);
    anchor_ = anchor;
    // Every move from here puts a tile on the anchor.
    if ((line_[anchor].cross_letters & UsableLetters()) == 0) return;
    const StartRange starts = AnchorStarts(line_, anchor, rack_size_);
    if (starts.last != anchor) {
      start_ = starts.first;  // the move starts with the board's tiles before the anchor
      Extend(start_, root_, {});
      return;
    }
    max_left_ = anchor - starts.first;
    int limit = std::min(max_left_, max_tiles_ - 1);
    while (limit > 0 && !StartMayWin(limit)) --limit;
    LeftParts(limit);
  }

 private:
  // Every left part of up to `limit` tiles on the empty squares just before
  // the anchor, each followed by the search from the anchor on. Those squares
  // have no tile beside them, so no cross-words.
  void LeftParts(int limit) {
    const std::uint32_t anchor_letters = line_[anchor_].cross_letters;
    const std::vector<LeftPart>& parts = *left_parts_;
    for (std::size_t i = 0; i < parts.size();) {
      const LeftPart& part = parts[i];
      i = part.length == limit ? part.subtree_end : i + 1;
      if ((part.anchor_letters & anchor_letters) != 0 && StartMayWin(part.length))
        ExtendAfter(part);
    }
  }

  // Takes the left part's tiles from the rack and goes on from the anchor.
  void ExtendAfter(const LeftPart& part) {
    for (int i = 0; i < part.length; ++i) Take(SourceOf(part.letters[static_cast<std::size_t>(i)]));
    start_ = anchor_ - part.length;
    Extend(anchor_, part.node, LeftScore(part));
    for (int i = 0; i < part.length; ++i)
      PutBack(SourceOf(part.letters[static_cast<std::size_t>(i)]));
  }

  // The rack entry a placed letter comes from.
  static std::size_t SourceOf(char letter) {
    return letter >= 'a' ? kBlankIndex : static_cast<std::size_t>(letter - 'A');
  }

  // Whether a move with a left part of `length` tiles may still be kept. The
  // bounds are listed from the earliest start, whose left part is longest.
  bool StartMayWin(int length) const {
    if (bounds_ == nullptr) return true;
    const auto index = static_cast<std::size_t>(max_left_ - length);
    return (*bounds_)[index] >= sink_.Threshold();
  }

  // Lays the left part's letters on the squares before the anchor.
  RunningScore LeftScore(const LeftPart& part) {
    RunningScore score;
    for (int i = 0; i < part.length; ++i) {
      const int position = start_ + i;
      const MoveSquare& square = line_[position];
      const char letter = part.letters[static_cast<std::size_t>(i)];
      word_[static_cast<std::size_t>(position)] = letter;
      placed_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(position);
      score.AddPlaced(square, letter);
    }
    return score;
  }

  void Extend(int position, std::uint32_t node, RunningScore score) {
    const MoveSquare& square = line_[position];
    if (square.tile != 0) {
      ExtendOverTile(position, node, score);
      return;
    }
    const std::uint32_t node_letters = node_letters_[node];
    for (std::uint32_t fits = node_letters & square.cross_letters & UsableLetters(); fits != 0;
         fits &= fits - 1) {
      const int letter = std::countr_zero(fits);
      const Arc arc = arcs_[node + LettersBelow(node_letters, letter)];
      const auto index = static_cast<std::size_t>(letter);
      if (counts_[index] > 0) {
        Take(index);
        Place(position, arc, static_cast<char>('A' + letter), score);
        PutBack(index);
      }
      if (counts_[kBlankIndex] > 0) {
        Take(kBlankIndex);
        Place(position, arc, static_cast<char>('a' + letter), score);
        PutBack(kBlankIndex);
      }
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
    const int letter = TileLetter(tile);
    const std::uint32_t node_letters = node_letters_[node];
    if (((node_letters >> letter) & 1u) == 0) return;
    word_[static_cast<std::size_t>(position)] = tile;
    score.AddBoardTile(tile);
    Advance(position, arcs_[node + LettersBelow(node_letters, letter)], score);
  }

  void Place(int position, Arc arc, char letter, RunningScore score) {
    const MoveSquare& square = line_[position];
    word_[static_cast<std::size_t>(position)] = letter;
    placed_[static_cast<std::size_t>(score.placed)] = static_cast<std::uint8_t>(position);
    score.AddPlaced(square, letter);
    Advance(position, arc, score);
  }

  // After the letter at position: records the word when it may end here, then
  // goes on to the next square.
  void Advance(int position, Arc arc, const RunningScore& score) {
    const int next = position + 1;
    const bool open_next = next == kBoardSize || line_[next].tile == 0;
    if (position >= anchor_ && position > start_ && open_next && ArcEndsWord(arc))
      Record(position, score);
    if (next < kBoardSize && ArcChild(arc) != 0 && (!open_next || score.placed < max_tiles_))
      Extend(next, ArcChild(arc), score);
  }

  void Record(int end, const RunningScore& score) {
    const bool down = squares_.direction == Direction::kDown;
    // A lone tile that also makes an across word is listed across only.
    if (down && score.placed == 1 && line_[placed_[0]].has_cross) return;
    const int points = score.Points();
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
    for (std::size_t i = 0; i < static_cast<std::size_t>(score.placed); ++i) {
      const Cell cell = LineCell(squares_.direction, line_index_, placed_[i]);
      move->tiles[i] = {static_cast<std::uint8_t>(cell.column), static_cast<std::uint8_t>(cell.row),
                        word_[static_cast<std::size_t>(placed_[i])]};
    }
  }

  const Arc* arcs_;
  const std::uint32_t* node_letters_;
  std::uint32_t root_;
  const MoveSquares& squares_;
  std::array<int, 27> counts_;
  std::uint32_t rack_letters_ = 0;  // bit L: the rack still holds a tile L
  int rack_size_;
  int max_tiles_;
  const std::vector<LeftPart>* left_parts_;
  MoveSink& sink_;
  const MoveSquare* line_ = nullptr;
  const StartBounds* bounds_ = nullptr;
  int max_left_ = 0;  // the longest left part the anchor allows
  int line_index_ = 0;
  int anchor_ = 0;
  int start_ = 0;
  std::array<char, kBoardSize> word_{};
  std::array<std::uint8_t, kRackCapacity> placed_{};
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
                               int max_tiles, FullRackWords& full_rack, bool with_bounds) {
  const int rack_size = static_cast<int>(rack.tiles.size());
  const RackValueSums sums = BestValueSums(rack);
  std::vector<AnchorJob> jobs;
  for (int d = 0; d < 2; ++d) {
    for (int line = 0; line < kBoardSize; ++line) {
      const MoveSquare* squares_of_line = squares[static_cast<std::size_t>(d)].Line(line);
      for (int position = 0; position < kBoardSize; ++position) {
        if (!squares_of_line[position].anchor) continue;
        StartBounds bounds{};
        if (with_bounds)
          bounds = BoundsByStart(squares_of_line, position, rack_size, max_tiles, sums, full_rack);
        jobs.push_back(
            {*std::max_element(bounds.begin(), bounds.end()), bounds, d, line, position});
      }
    }
  }
  return jobs;
}

// Lists the plays of all seven tiles into the sink when the look-ups can, and
// returns the most tiles the walk must still place.
int AddFullRackPlays(const std::array<MoveSquares, 2>& squares, const RackTiles& rack,
                     FullRackWords& full_rack, MoveSink& sink) {
  if (!FullRackPlaysListed(rack)) return static_cast<int>(rack.tiles.size());
  for (const Move& play : FindFullRackPlays(squares, rack, full_rack))
    if (Move* slot = sink.Take(play.points)) *slot = play;
  return static_cast<int>(kRackCapacity) - 1;
}

std::vector<Move> Search(const WordGraph& graph, const BoardTiles& board, const RackTiles& rack,
                         std::size_t count) {
  std::vector<Move> moves;
  if (graph.Root() == 0 || rack.tiles.empty()) return moves;
  const std::array<MoveSquares, 2> squares = {PrepareSquares(graph, board, Direction::kAcross),
                                              PrepareSquares(graph, board, Direction::kDown)};
  MoveSink sink(moves, count);
  FullRackWords full_rack(graph.Anagrams(), rack);
  // The best few start from the seven-tile plays, which the look-ups find
  // cheaply and which raise the bar the anchors' ceilings must reach.
  const int max_tiles = count != 0 ? AddFullRackPlays(squares, rack, full_rack, sink)
                                   : static_cast<int>(rack.tiles.size());
  std::vector<AnchorJob> jobs = Anchors(squares, rack, max_tiles, full_rack, count != 0);
  if (count != 0)
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const AnchorJob& a, const AnchorJob& b) { return a.bound > b.bound; });
  std::vector<LeftPart> left_parts;  // listed once some anchor needs them
  std::array<LineSearch, 2> searches = {
      LineSearch(graph, squares[0], rack, max_tiles, left_parts, sink),
      LineSearch(graph, squares[1], rack, max_tiles, left_parts, sink)};
  for (const AnchorJob& job : jobs) {
    if (job.bound < sink.Threshold()) break;
    if (left_parts.empty()) left_parts = ListLeftParts(graph, rack);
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
