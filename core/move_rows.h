#pragma once
// The rows of the moves list: each move with its place and leave written out,
// and their order after a click on a column header, by the rules of the
// results list (a first click sorts descending, words compare with case aside).
#include <string>
#include <string_view>
#include <vector>

#include "core/move.h"

namespace gw {

// The columns of the moves list, in their order on screen.
enum class MoveColumn : int { kWord = 0, kPoints = 1, kPlace = 2, kLeave = 3 };
inline constexpr int kMoveColumnCount = 4;

struct MoveRow {
  Move move;
  std::string place;  // players' notation, "8H" or "H8"
  std::string leave;  // the rack's tiles the move does not place
};

// One row per move, in the moves' order, for a rack of these tiles.
std::vector<MoveRow> MoveRows(const std::vector<Move>& moves, std::string_view rack_tiles);

// Negative when a belongs before b under column's sort state (0 ascending,
// 1 descending), positive when after, 0 when they rank equal. Words and leaves
// compare as the results list compares captions; places by row, then column,
// then across before down.
int CompareMoveRows(const MoveRow& a, const MoveRow& b, MoveColumn column, int state);

// Stable sort by column and state; rows that rank equal keep their order.
void SortMoveRows(std::vector<MoveRow>& rows, MoveColumn column, int state);

}  // namespace gw
