#pragma once
// The plays of all seven tiles, found by looking up the long words the rack
// spells with each span's board letters rather than by walking the graph: a
// search for the best few moves lists them first, since the 50 points they
// earn put them near the top of most lists.
#include <array>
#include <vector>

#include "core/full_rack_words.h"
#include "core/move.h"
#include "core/move_squares.h"

namespace gw {

// Whether FindFullRackPlays lists the rack's plays: seven tiles, at most one
// of them a blank.
bool FullRackPlaysListed(const RackTiles& rack);

// Every play of all the rack's tiles, scored as the move search scores it, in
// no particular order. squares holds both directions, across first. A rack
// FullRackPlaysListed refuses gets none.
std::vector<Move> FindFullRackPlays(const std::array<MoveSquares, 2>& squares,
                                    const RackTiles& rack, FullRackWords& words);

}  // namespace gw
