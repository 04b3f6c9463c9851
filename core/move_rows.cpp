/*
 * Turns found moves into list rows, each holding the move, its place text and its leave, and
 * orders those rows by one column. MoveRows builds the rows. SortMoveRows sorts them stably
 * through CompareMoveRows, which negates CompareAscending's result unless the state is kAscending.
 */
#include "core/move_rows.h"

#include <algorithm>

#include "core/move_notation.h"
#include "core/result_sort.h"

namespace gw {
namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

int CompareAscending(const MoveRow& a, const MoveRow& b, MoveColumn column) {
  switch (column) {
    case MoveColumn::kWord:
      return CompareCaptions(a.move.Word(), b.move.Word());
    case MoveColumn::kPoints:
      return Sign(a.move.points - b.move.points);
    case MoveColumn::kPlace:
      if (a.move.row != b.move.row) return Sign(a.move.row - b.move.row);
      if (a.move.column != b.move.column) return Sign(a.move.column - b.move.column);
      // At the same cell, across sorts before down, since false counts as 0.
      return Sign(int{a.move.down} - int{b.move.down});
    case MoveColumn::kLeave:
      break;
  }
  // kLeave, and any column value no case matches, compares the leave strings.
  return CompareCaptions(a.leave, b.leave);
}

}  // namespace

std::vector<MoveRow> MoveRows(const std::vector<Move>& moves, std::string_view rack_tiles) {
  std::vector<MoveRow> rows;
  rows.reserve(moves.size());
  for (const Move& move : moves)
    rows.push_back({move, MovePlaceText(move), MoveLeave(move, rack_tiles)});
  return rows;
}

int CompareMoveRows(const MoveRow& a, const MoveRow& b, MoveColumn column, int state) {
  const int ascending = CompareAscending(a, b, column);
  return state == kAscending ? ascending : -ascending;
}

void SortMoveRows(std::vector<MoveRow>& rows, MoveColumn column, int state) {
  // Being stable, rows that compare equal keep their earlier relative order.
  std::stable_sort(rows.begin(), rows.end(), [column, state](const MoveRow& a, const MoveRow& b) {
    return CompareMoveRows(a, b, column, state) < 0;
  });
}

}  // namespace gw
