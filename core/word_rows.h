#pragma once
// Result rows for a list of found words: each word scored where it would lie.
#include <string>
#include <vector>

#include "core/board_model.h"
#include "core/cell.h"
#include "core/direction.h"
#include "core/result_row.h"

namespace gw {

// One row per word, in order: caption the trimmed word, points from ScoreWord,
// length and image from the untrimmed word (image 2 when its length equals
// whole_rack_length, else 3).
std::vector<ResultRow> WordRows(const std::vector<std::string>& words, const BoardModel& board,
                                Cell start, Direction direction, int whole_rack_length);

}  // namespace gw
