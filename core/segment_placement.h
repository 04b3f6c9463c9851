#pragma once
// Laying a listed word into the board segment it was found for: the word's
// letters go on the segment's empty cells, and its other letters must be the
// ones already there.
#include <string_view>
#include <vector>

#include "core/board_model.h"
#include "core/direction.h"
#include "core/move.h"

namespace gw {

// The tiles that lay word along the segment (its top-left cell onwards, across
// or down), one per empty cell, each as the word writes it (lower case for a
// blank). Empty when the word is not as long as the segment, when a letter of
// the board differs from the word's there (case aside), or when the segment has
// no empty cell.
std::vector<PlacedTile> SegmentPlacement(const BoardModel& board, const Selection& segment,
                                         Direction direction, std::string_view word);

}  // namespace gw
