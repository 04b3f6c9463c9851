/*
 * Precomputes, for one direction of the move search, each square's tile, premiums, anchor flag and
 * allowed cross letters. PrepareSquares reads every square through LineCell, so a line is a board
 * row when across and a board column when down. SetCross finds the run of tiles across the line at
 * an empty square, and CrossLetters tests each letter the word graph offers there. AnchorStarts
 * then reads a prepared line to bound where moves through an anchor begin.
 */
#include "core/move_squares.h"

namespace gw {
namespace {

char TileAt(const BoardTiles& board, Direction direction, int line, int position) {
  const Cell cell = LineCell(direction, line, position);
  return board.At(cell.column, cell.row);
}

bool HasTileNeighbour(const BoardTiles& board, int column, int row) {
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : steps) {
    const int c = column + step[0];
    const int r = row + step[1];
    if (c >= 0 && c < kBoardSize && r >= 0 && r < kBoardSize && board.At(c, r) != 0) return true;
  }
  return false;
}

// Follows the board tiles of lines [from, to) at position from node. The arc
// of the last tile, or 0 when they lead out of the graph.
Arc FollowTiles(const WordGraph& graph, std::uint32_t node, const BoardTiles& board,
                Direction direction, int from, int to, int position) {
  // Stays 0 when from equals to; CrossLetters calls this only with at least one tile in the range.
  Arc arc = 0;
  for (int line = from; line < to; ++line) {
    arc = graph.FindArc(node, TileLetter(TileAt(board, direction, line, position)));
    if (arc == 0) return 0;
    node = ArcChild(arc);
  }
  return arc;
}

// The letters that make the cross-word through (line, position) a word, given
// the board tiles of lines [top, bottom) around it.
std::uint32_t CrossLetters(const WordGraph& graph, const BoardTiles& board, Direction direction,
                           int line, int position, int top, int bottom) {
  // Example: a C at line - 1 and a T at line + 1 give top = line - 1 and bottom = line + 2. The
  // walk follows C from the root, then follows T after each letter arc, so A sets its bit because
  // CAT ends a word there.
  std::uint32_t node = graph.Root();
  if (line > top) {
    const Arc before = FollowTiles(graph, node, board, direction, top, line, position);
    node = ArcChild(before);
  }
  if (node == 0) return 0;
  std::uint32_t letters = 0;
  // The loop takes the arcs of a node to sit at consecutive indices, ending with the one marked
  // last, so stepping i visits each candidate letter once.
  for (std::uint32_t i = node;; ++i) {
    const Arc arc = graph.ArcAt(i);
    // With no tiles below, the letter's own arc must end the word.
    const Arc end = line + 1 == bottom ? arc
                                       : FollowTiles(graph, ArcChild(arc), board, direction,
                                                     line + 1, bottom, position);
    if (ArcEndsWord(end)) letters |= 1u << ArcLetter(arc);
    if (ArcIsLast(arc)) break;
  }
  return letters;
}

void SetPremiums(MoveSquare& square, Cell cell) {
  switch (SquareAt(cell.column, cell.row)) {
    case SquareType::kDoubleLetter:
      square.letter_multiplier = 2;
      break;
    case SquareType::kTripleLetter:
      square.letter_multiplier = 3;
      break;
    case SquareType::kDoubleWord:
      square.word_multiplier = 2;
      break;
    case SquareType::kTripleWord:
      square.word_multiplier = 3;
      break;
    case SquareType::kPlain:
    case SquareType::kCentre:
      break;
  }
}

// Fills in the cross-word facts of an empty square.
void SetCross(MoveSquare& square, const WordGraph& graph, const BoardTiles& board,
              Direction direction, int line, int position) {
  int top = line;
  while (top > 0 && TileAt(board, direction, top - 1, position) != 0) --top;
  int bottom = line + 1;
  while (bottom < kBoardSize && TileAt(board, direction, bottom, position) != 0) ++bottom;
  // With no tile on either side across the line, has_cross stays false and cross_letters keeps
  // every letter.
  if (top == line && bottom == line + 1) return;
  square.has_cross = true;
  for (int other = top; other < bottom; ++other)
    if (other != line)
      square.cross_points += LetterValue(TileAt(board, direction, other, position));
  square.cross_letters = CrossLetters(graph, board, direction, line, position, top, bottom);
}

}  // namespace

Cell LineCell(Direction direction, int line, int position) {
  return direction == Direction::kAcross ? Cell{position, line} : Cell{line, position};
}

StartRange AnchorStarts(const MoveSquare* line, int anchor, int rack_size) {
  // Any move through the anchor already runs over the tile just before it, so the start is fixed
  // at the beginning of that run of tiles.
  if (anchor > 0 && line[anchor - 1].tile != 0) {
    int start = anchor - 1;
    while (start > 0 && line[start - 1].tile != 0) --start;
    return {start, start};
  }
  // Example: anchor 10, rack_size 7 and an anchor at square 7 give first 8, because the start at 7
  // belongs to that anchor. With no anchor before it, first stops at 4.
  int first = anchor;
  while (anchor - first < rack_size - 1 && first > 0 && line[first - 1].tile == 0 &&
         !line[first - 1].anchor)
    --first;
  return {first, anchor};
}

MoveSquares PrepareSquares(const WordGraph& graph, const BoardTiles& board, Direction direction) {
  MoveSquares squares;
  squares.direction = direction;
  const bool empty_board = board.Empty();
  for (int line = 0; line < kBoardSize; ++line) {
    for (int position = 0; position < kBoardSize; ++position) {
      MoveSquare& square = squares.at[static_cast<std::size_t>(line * kBoardSize + position)];
      const Cell cell = LineCell(direction, line, position);
      square.tile = board.At(cell.column, cell.row);
      // Filled squares keep only their tile; premiums, anchor and cross facts stay at their
      // defaults.
      if (square.tile != 0) continue;
      SetPremiums(square, cell);
      constexpr int kCentre = kBoardSize / 2;
      // On an empty board only the centre is an anchor, so the first move must cover it.
      square.anchor = empty_board ? cell.column == kCentre && cell.row == kCentre
                                  : HasTileNeighbour(board, cell.column, cell.row);
      SetCross(square, graph, board, direction, line, position);
    }
  }
  return squares;
}

}  // namespace gw
