#pragma once
// The move search: every legal play of the rack on the board, scored as the
// results list scores a word laid on the board, plus each cross-word, plus 50
// for a play of seven tiles; best first.
#include <cstddef>
#include <vector>

#include "core/move.h"
#include "core/play_position.h"
#include "core/word_graph.h"

namespace gw {

inline constexpr int kAllTilesBonus = 50;

// Every move, in the list order of MoveBefore. Each set of placed tiles once: a
// one-tile move that forms words both ways is listed across.
std::vector<Move> FindMoves(const WordGraph& graph, const BoardTiles& board, const RackTiles& rack);

// The first `count` moves of FindMoves' list, found without searching places
// whose best possible score cannot reach them.
std::vector<Move> FindTopMoves(const WordGraph& graph, const BoardTiles& board,
                               const RackTiles& rack, std::size_t count);

}  // namespace gw
