#include "core/anagram_index.h"

#include <algorithm>

namespace gw {

LetterCounts CountLetters(std::string_view word) {
  LetterCounts counts;
  for (const char c : word) counts.Add(c - 'A');
  return counts;
}

AnagramIndex AnagramIndex::Build(const std::vector<std::string>& words) {
  AnagramIndex index;
  for (const std::string& word : words)
    if (word.size() >= kMinLength) index.sets_.push_back(CountLetters(word));
  std::sort(index.sets_.begin(), index.sets_.end());
  index.sets_.erase(std::unique(index.sets_.begin(), index.sets_.end()), index.sets_.end());
  index.sets_.shrink_to_fit();
  return index;
}

bool AnagramIndex::Contains(const LetterCounts& letters) const {
  return std::binary_search(sets_.begin(), sets_.end(), letters);
}

}  // namespace gw
