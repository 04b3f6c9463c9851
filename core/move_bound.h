#pragma once
// A cheap ceiling on the points of every move found from one anchor, so that a
// search for the best few moves can pass over anchors that cannot reach them.
#include <array>
#include <utility>
#include <vector>

#include "core/anagram_index.h"
#include "core/move_squares.h"
#include "core/play_position.h"

namespace gw {

// Sums of the rack's highest tile values: entry k is the most k of its tiles
// are worth at face value (blanks 0).
using RackValueSums = std::array<int, kRackCapacity + 1>;
RackValueSums BestValueSums(const RackTiles& rack);

// Whether a play of all seven tiles may lie on a span: its main word holds the
// whole rack and the span's board letters, so some long word must be spelled
// by exactly those. Serves one search and remembers its answers.
class FullRackWords {
 public:
  FullRackWords(const AnagramIndex& anagrams, const RackTiles& rack);

  // Whether the rack's tiles and these board letters spell a word, a blank
  // standing for any letter. With two blanks or more it answers true without
  // looking, since the hundreds of look-ups would cost more than they save.
  bool Possible(const LetterCounts& board_letters);

 private:
  bool Look(const LetterCounts& letters) const;

  const AnagramIndex& anagrams_;
  LetterCounts rack_letters_;  // the rack's letter tiles
  int blanks_ = 0;
  std::vector<std::pair<LetterCounts, bool>> known_;
};

// For each first square a move from the anchor may start on (AnchorStarts),
// entry start - first: no move from the anchor starting there scores more.
// Over every span such a move could cover, the rack's best tiles go on the
// best premiums for the main word and, separately, for the cross-words; a
// span for all seven tiles only when full_rack allows a word there.
using StartBounds = std::array<int, kRackCapacity>;
StartBounds BoundsByStart(const MoveSquare* line, int anchor, int rack_size,
                          const RackValueSums& sums, FullRackWords& full_rack);

}  // namespace gw
