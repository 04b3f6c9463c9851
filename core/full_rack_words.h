#pragma once
// The long words a full rack spells together with the board letters of a span,
// asked of the anagram index once a search for each set of board letters.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/anagram_index.h"
#include "core/play_position.h"

namespace gw {

// A word spelled by the rack's tiles and a span's board letters; blank is the
// letter (0-25) the rack's blank supplies, -1 when the rack has none.
struct FullRackWord {
  std::string_view letters;
  int blank = -1;
};

// Serves one search and remembers its answers.
class FullRackWords {
 public:
  FullRackWords(const AnagramIndex& anagrams, const RackTiles& rack);

  // Whether the rack's tiles and these board letters spell a word, a blank
  // standing for any letter. With two blanks or more it answers true without
  // looking, since the hundreds of look-ups would cost more than they save.
  bool Possible(const LetterCounts& board_letters);

  // The words the rack's tiles and these board letters spell, each once for
  // every letter a blank may supply; none with two blanks or more. Valid until
  // the next call.
  std::span<const FullRackWord> Words(const LetterCounts& board_letters);

 private:
  struct Known {
    LetterCounts board_letters;
    std::size_t first;  // the words in words_
    std::size_t end;
  };

  void Look(const LetterCounts& letters, int blank);

  const AnagramIndex& anagrams_;
  LetterCounts rack_letters_;  // the rack's letter tiles
  int blanks_ = 0;
  std::vector<Known> known_;
  std::vector<FullRackWord> words_;
};

}  // namespace gw
