/*
 * Turns found words into result rows, one per word in input order, each scored on the board from
 * start in direction.
 */
#include "core/word_rows.h"

#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw {

std::vector<ResultRow> WordRows(const std::vector<std::string>& words, const BoardModel& board,
                                Cell start, Direction direction, int whole_rack_length) {
  std::vector<ResultRow> rows;
  rows.reserve(words.size());
  for (const std::string& word : words) {
    const int length = static_cast<int>(word.size());
    // Only the caption is trimmed; scoring, the length and the whole-rack test all use the word as
    // given.
    rows.push_back({std::string(Trimmed(word)), ScoreWord(board, start, word, direction), length,
                    length == whole_rack_length ? RowImage::kWholeRack : RowImage::kWord});
  }
  return rows;
}

}  // namespace gw
