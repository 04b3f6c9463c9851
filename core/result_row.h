#pragma once
// One row of the results list, as every search produces it.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/direction.h"

namespace gw {

enum class RowImage : int {
  kSortDown = 0,    // header arrow for sort state 0
  kSortUp = 1,      // header arrow for sort state 1
  kWholeRack = 2,   // a rack-search word as long as the whole rack text
  kWord = 3,        // any other rack-search or pattern-inspection word
  kAcrossWord = 4,  // attached inspection, a word across
  kDownWord = 5,    // attached inspection, a word down
};

// The image of an attached-inspection row: kAcrossWord across, kDownWord otherwise.
constexpr RowImage WordImage(Direction direction) {
  return direction == Direction::kAcross ? RowImage::kAcrossWord : RowImage::kDownWord;
}

// The image's number, as the list's image strip and the command line count them.
constexpr int ImageIndex(RowImage image) {
  return static_cast<int>(image);
}

// Every search stops past this many rows: far more than a real word list gives,
// few enough that the rows and the list showing them fit in memory.
inline constexpr std::size_t kMaxResultRows = 5'000'000;
// The status text of a search that stopped at its row limit.
inline constexpr std::string_view kRowLimitText = "Stopped: more than 5000000 rows.";

struct ResultRow {
  std::string word;  // the caption
  int points = 0;
  int length = 0;
  RowImage image = RowImage::kWord;
  bool operator==(const ResultRow&) const = default;
};

}  // namespace gw
