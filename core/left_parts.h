#pragma once
// The left parts of a rack: every start of a word the rack's tiles can spell,
// listed once a search so that each anchor only picks from the list instead of
// walking the graph again.
#include <array>
#include <cstdint>
#include <vector>

#include "core/play_position.h"
#include "core/word_graph.h"

namespace gw {

// A run of rack tiles that begins some word, with at least one tile left over
// for the anchor after it.
struct LeftPart {
  std::uint32_t node = 0;            // the graph node the letters lead to
  std::uint32_t anchor_letters = 0;  // bit L: the node goes on with L and a tile left supplies it
  std::uint32_t subtree_end = 0;     // index just past the parts that extend this one
  std::uint8_t length = 0;
  std::array<char, kRackCapacity - 1> letters{};  // upper case, or lower case from a blank
};

// Every left part of the rack, the empty one first, in depth-first order: the
// parts extending a part follow it up to its subtree_end. Parts after which no
// tile fits are left out.
std::vector<LeftPart> ListLeftParts(const WordGraph& graph, const RackTiles& rack);

}  // namespace gw
