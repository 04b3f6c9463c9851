#pragma once
// A cheap ceiling on the points of every move found from one anchor, so that a
// search for the best few moves can pass over anchors that cannot reach them.
#include <array>

#include "core/full_rack_words.h"
#include "core/move_squares.h"
#include "core/play_position.h"

namespace gw {

// Sums of the rack's highest tile values: entry k is the most k of its tiles
// are worth at face value (blanks 0).
using RackValueSums = std::array<int, kRackCapacity + 1>;
RackValueSums BestValueSums(const RackTiles& rack);

// For each first square a move from the anchor may start on (AnchorStarts),
// entry start - first: no move from the anchor starting there scores more.
// Over every span such a move could cover, the rack's best tiles go on the
// best premiums for the main word and, separately, for the cross-words. Only
// spans of up to max_tiles placed tiles count; one of all seven only when
// full_rack allows a word there.
using StartBounds = std::array<int, kRackCapacity>;
StartBounds BoundsByStart(const MoveSquare* line, int anchor, int rack_size, int max_tiles,
                          const RackValueSums& sums, FullRackWords& full_rack);

}  // namespace gw
