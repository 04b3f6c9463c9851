#pragma once
// Which long words a set of letters spells, so that the move search can tell
// whether a seven-tile play is possible through a given span at all, and find
// those plays without spelling them letter by letter.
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
  // How many letters in all.
  int Size() const { return NibbleSum(low) + NibbleSum(high); }
  auto operator<=>(const LetterCounts&) const = default;

 private:
  static int NibbleSum(std::uint64_t counts) {
    const std::uint64_t bytes =
        (counts & 0x0F0F0F0F0F0F0F0Full) + ((counts >> 4) & 0x0F0F0F0F0F0F0F0Full);
    return static_cast<int>((bytes * 0x0101010101010101ull) >> 56);
  }
};

// The letters of an upper-case word of A-Z.
LetterCounts CountLetters(std::string_view word);

class AnagramIndex {
 public:
  // The fewest letters a word needs to be held: as many as a full rack's tiles.
  static constexpr std::size_t kMinLength = 7;

  AnagramIndex() = default;

  // The words of kMinLength letters or more (upper case, A-Z, at most 15
  // letters) by their letter sets.
  static AnagramIndex Build(const std::vector<std::string>& words);

  // Whether exactly these letters spell one of the words.
  bool Contains(const LetterCounts& letters) const;

  // The words exactly these letters spell, one after another with nothing
  // between, each as long as the letters; empty when there is none.
  std::string_view Words(const LetterCounts& letters) const;

  // Bytes held by the letter sets and their words.
  std::size_t Bytes() const {
    return sets_.size() * sizeof(LetterCounts) + word_starts_.size() * sizeof(std::uint32_t) +
           words_.size();
  }

 private:
  std::vector<LetterCounts> sets_;          // sorted, each once
  std::vector<std::uint32_t> word_starts_;  // where each set's words begin in words_, then the end
  std::string words_;                       // the words of each set in turn
};

}  // namespace gw
