#pragma once
// The tokens of the dictionary walk, found 64 characters at a time: a token is a
// run of characters between walk delimiters (LF, CR, space) that stand outside
// double quotes, the quote state starting outside at the beginning of the text.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gw {

// The delimiters of the dictionary walk: LF, CR and space, in that order.
inline constexpr std::string_view kWalkDelimiters = "\n\r ";

// Reads a text in blocks of kBlockSize characters, one bit for each.
class SeparatorBlocks {
 public:
  static constexpr std::size_t kBlockSize = 64;

  explicit SeparatorBlocks(std::string_view text) : text_(text) {}

  // Bit k of the block at base (a multiple of kBlockSize, blocks taken in order
  // from 0): set when character base + k is a walk delimiter outside double
  // quotes or lies beyond the end of the text.
  std::uint64_t At(std::size_t base);

 private:
  std::string_view text_;
  // All bits set while a double quote is open at the end of the last block read.
  std::uint64_t inside_ = 0;
};

// Hands every token of text to take(std::string_view), in order, until take
// returns false. Returns false when take stopped it.
template <class Take>
bool ForEachWalkToken(std::string_view text, Take&& take) {
  SeparatorBlocks blocks(text);
  bool in_token = false;
  std::size_t open = 0;
  // The text begins as if behind a delimiter.
  std::uint64_t carry = 1;
  for (std::size_t base = 0; base < text.size(); base += SeparatorBlocks::kBlockSize) {
    const std::uint64_t separators = blocks.At(base);
    // One bit where a token begins and one just behind where it ends.
    std::uint64_t edges = separators ^ ((separators << 1) | carry);
    carry = separators >> 63;
    for (; edges != 0; edges &= edges - 1) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(edges));
      if (!in_token) {
        open = at;
        in_token = true;
        continue;
      }
      in_token = false;
      // Both ends lie within the text, so the view needs no range check.
      if (!take(std::string_view(text.data() + open, at - open))) return false;
    }
  }
  // Only a text whose length is a whole number of blocks ends inside a token.
  return !in_token || take(text.substr(open));
}

}  // namespace gw
