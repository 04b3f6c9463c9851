#pragma once
// Which sets of letters spell a long word in some order, so that the move
// search can tell, before spelling anything, whether a seven-tile play is
// possible through a given span at all.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Letters without their order: a count of 0-15 per letter, 4 bits each. Words
// have at most 15 letters, so a count never spills into the next letter's.
struct LetterCounts {
  std::uint64_t low = 0;   // A-P
  std::uint64_t high = 0;  // Q-Z

  // Counts one more of the letter (0 for A to 25 for Z).
  void Add(int letter) {
    if (letter < 16)
      low += std::uint64_t{1} << (4 * letter);
    else
      high += std::uint64_t{1} << (4 * (letter - 16));
  }
  // Both sets together; their sizes must add up to 15 or fewer.
  LetterCounts operator+(const LetterCounts& other) const {
    return {low + other.low, high + other.high};
  }
  auto operator<=>(const LetterCounts&) const = default;
};

// The letters of an upper-case word of A-Z.
LetterCounts CountLetters(std::string_view word);

class AnagramIndex {
 public:
  // The fewest letters a word needs to be held: as many as a full rack's tiles.
  static constexpr std::size_t kMinLength = 7;

  AnagramIndex() = default;

  // The letter sets of the words of kMinLength letters or more (upper case,
  // A-Z, at most 15 letters).
  static AnagramIndex Build(const std::vector<std::string>& words);

  // Whether exactly these letters spell one of the words.
  bool Contains(const LetterCounts& letters) const;

  // Bytes held by the letter sets.
  std::size_t Bytes() const { return sets_.size() * sizeof(LetterCounts); }

 private:
  std::vector<LetterCounts> sets_;  // sorted, each once
};

}  // namespace gw
