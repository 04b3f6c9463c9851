/*
 * Finds the words a rack's tiles spell with a span's board letters by asking the anagram index for
 * the combined letter counts. Each board-letter set's answer is kept as a range of words_ and
 * found again through known_ when the same set is asked a second time.
 */
#include "core/full_rack_words.h"

namespace gw {

FullRackWords::FullRackWords(const AnagramIndex& anagrams, const RackTiles& rack)
    : anagrams_(anagrams), blanks_(rack.counts[kBlankIndex]) {
  for (const char tile : rack.tiles)
    if (tile != kBlankTile) rack_letters_.Add(tile - 'A');
}

bool FullRackWords::Possible(const LetterCounts& board_letters) {
  return blanks_ > 1 || !Words(board_letters).empty();
}

std::span<const FullRackWord> FullRackWords::Words(const LetterCounts& board_letters) {
  if (blanks_ > 1) return {};
  for (const Known& known : known_)
    if (known.board_letters == board_letters)
      return std::span(words_).subspan(known.first, known.end - known.first);
  const std::size_t first = words_.size();
  const LetterCounts letters = rack_letters_ + board_letters;
  if (blanks_ == 0) {
    Look(letters, -1);
  } else {
    // With one blank, each of the 26 letters is added in turn, so a word is listed once for every
    // letter the blank can stand for.
    for (int letter = 0; letter < 26; ++letter) {
      LetterCounts with_blank = letters;
      with_blank.Add(letter);
      Look(with_blank, letter);
    }
  }
  known_.push_back({board_letters, first, words_.size()});
  return std::span(words_).subspan(first, words_.size() - first);
}

void FullRackWords::Look(const LetterCounts& letters, int blank) {
  const std::string_view words = anagrams_.Words(letters);
  if (words.empty()) return;
  // The index returns its words back to back, each as long as the letter count, so stepping by
  // that length separates them.
  const auto length = static_cast<std::size_t>(letters.Size());
  for (std::size_t at = 0; at < words.size(); at += length)
    words_.push_back({words.substr(at, length), blank});
}

}  // namespace gw
