/*
 * Maps each letter multiset to the words it spells. Build keys every word of at least kMinLength
 * letters by its counts, sorts and deduplicates the keys, then packs them into three arrays: the
 * distinct sets, each set's start offset, and all words in one string. Contains and Words
 * binary-search the sorted sets.
 */
#include "core/anagram_index.h"

#include <algorithm>
#include <utility>

namespace gw {

LetterCounts CountLetters(std::string_view word) {
  LetterCounts counts;
  // Expects upper case: 'C' gives letter 2, which adds 1 at bits 8-11 of low.
  for (const char c : word) counts.Add(c - 'A');
  return counts;
}

AnagramIndex AnagramIndex::Build(const std::vector<std::string>& words) {
  std::vector<std::pair<LetterCounts, const std::string*>> keyed;
  for (const std::string& word : words)
    if (word.size() >= kMinLength) keyed.emplace_back(CountLetters(word), &word);
  // Sorting by set, then by text, keeps each set's words together and alphabetical, and puts equal
  // words side by side for unique.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : *a.second < *b.second;
  });
  // Equal words have equal counts, so after the sort any duplicate is adjacent and only one copy
  // stays.
  keyed.erase(std::unique(keyed.begin(), keyed.end(),
                          [](const auto& a, const auto& b) { return *a.second == *b.second; }),
              keyed.end());
  AnagramIndex index;
  for (const auto& [letters, word] : keyed) {
    if (index.sets_.empty() || index.sets_.back() != letters) {
      index.sets_.push_back(letters);
      index.word_starts_.push_back(static_cast<std::uint32_t>(index.words_.size()));
    }
    index.words_ += *word;
  }
  // The closing offset gives the last set an end. With starts 0 and 14 and an end of 21, set 1
  // spans bytes 14 to 21.
  index.word_starts_.push_back(static_cast<std::uint32_t>(index.words_.size()));
  index.sets_.shrink_to_fit();
  index.word_starts_.shrink_to_fit();
  index.words_.shrink_to_fit();
  return index;
}

bool AnagramIndex::Contains(const LetterCounts& letters) const {
  return std::binary_search(sets_.begin(), sets_.end(), letters);
}

std::string_view AnagramIndex::Words(const LetterCounts& letters) const {
  const auto found = std::lower_bound(sets_.begin(), sets_.end(), letters);
  if (found == sets_.end() || *found != letters) return {};
  const auto set = static_cast<std::size_t>(found - sets_.begin());
  return std::string_view(words_).substr(word_starts_[set],
                                         word_starts_[set + 1] - word_starts_[set]);
}

}  // namespace gw
