#pragma once
// The tokens of the dictionary walk, found 64 characters at a time: a token is a
// run of characters between walk delimiters (LF, CR, space) that stand outside
// double quotes, the quote state starting outside at the beginning of the text.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gw {

// The delimiters of the dictionary walk: LF, CR and space, in that order.
inline constexpr std::string_view kWalkDelimiters = "\n\r ";

// What a token must be to pass ForEachShapedToken: exactly `length` characters
// long, with letters[i] at place places[i] (0-based) for each i below letter_count.
struct TokenShape {
  static constexpr std::size_t kMaxLetters = 3;
  // Tokens longer than this are not looked for by shape.
  static constexpr std::size_t kMaxLength = 63;

  std::size_t length = 0;
  std::size_t letter_count = 0;
  std::array<char, kMaxLetters> letters{};
  std::array<std::size_t, kMaxLetters> places{};
};

// Reads a text in blocks of kBlockSize characters, one bit for each.
class SeparatorBlocks {
 public:
  static constexpr std::size_t kBlockSize = 64;
  // Blocks a walk reads at one call.
  static constexpr std::size_t kRunBlocks = 64;

  // Looks for the shape's letters too (its places below TokenShape::kMaxLength).
  explicit SeparatorBlocks(std::string_view text, const TokenShape& shape = {});

  // Reads count blocks in a row from base (a multiple of kBlockSize, blocks
  // taken in order from 0). Bit j of separators[k] is set when character
  // base + kBlockSize k + j is a walk delimiter outside double quotes or lies
  // beyond the end of the text. Bit j of letters[k], when letters is given, is
  // set when each letter of the shape stands its place on from that character
  // (characters beyond the end read as NUL).
  void ReadRun(std::size_t base, std::size_t count, std::uint64_t* separators,
               std::uint64_t* letters = nullptr);

 private:
  std::string_view text_;
  TokenShape shape_;
  // Whether blocks are read 32 characters at a time (the processor has AVX2).
  bool wide_ = false;
  // All bits set while a double quote is open at the end of the last block read.
  std::uint64_t inside_ = 0;
};

// Hands every token of text to take(std::string_view), in order, until take
// returns false. Returns false when take stopped it.
template <class Take>
bool ForEachWalkToken(std::string_view text, Take&& take) {
  constexpr std::size_t kBlock = SeparatorBlocks::kBlockSize;
  SeparatorBlocks blocks(text);
  std::array<std::uint64_t, SeparatorBlocks::kRunBlocks> run;
  bool in_token = false;
  std::size_t open = 0;
  // The text begins as if behind a delimiter.
  std::uint64_t carry = 1;
  for (std::size_t first = 0; first < text.size(); first += kBlock * run.size()) {
    const std::size_t count = std::min(run.size(), (text.size() - first + kBlock - 1) / kBlock);
    blocks.ReadRun(first, count, run.data());
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint64_t separators = run[k];
      const std::size_t base = first + kBlock * k;
      const std::uint64_t behind = (separators << 1) | carry;
      carry = separators >> 63;
      // Where tokens begin, and where the character just behind one lies; they
      // alternate, so the n-th end of a block closes its n-th start unless a
      // token from before the block is still open.
      std::uint64_t starts = ~separators & behind;
      std::uint64_t ends = separators & ~behind;
      if (in_token && ends != 0) {
        in_token = false;
        const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(ends));
        ends &= ends - 1;
        if (!take(std::string_view(text.data() + open, at - open))) return false;
      }
      for (; ends != 0; ends &= ends - 1, starts &= starts - 1) {
        const std::size_t from = base + static_cast<std::size_t>(std::countr_zero(starts));
        const std::size_t to = base + static_cast<std::size_t>(std::countr_zero(ends));
        // Both ends lie within the text, so the view needs no range check.
        if (!take(std::string_view(text.data() + from, to - from))) return false;
      }
      if (starts != 0) {
        in_token = true;
        open = base + static_cast<std::size_t>(std::countr_zero(starts));
      }
    }
  }
  // Only a text whose length is a whole number of blocks ends inside a token.
  return !in_token || take(text.substr(open));
}

// Where the tokens of one shape begin, found a batch of blocks at a time with
// the delimiters and up to TokenShape::kMaxLetters letters tested for all
// characters at once, and no token looked at one by one.
class ShapedTokenStarts {
 public:
  static constexpr std::size_t kBatchBlocks = 64;

  // The shape's length must be 1 to TokenShape::kMaxLength.
  ShapedTokenStarts(std::string_view text, const TokenShape& shape);

  // Reads the next batch of blocks; false once the text is used up.
  bool Next();

  // Where the batch read last begins in the text, and how many blocks it has.
  std::size_t Base() const { return base_; }
  std::size_t BlockCount() const { return count_; }
  // Bit j set when a token of the shape begins at character Base() + 64 k + j.
  std::uint64_t Starts(std::size_t k) const { return starts_[k]; }

 private:
  static constexpr std::size_t kBlock = SeparatorBlocks::kBlockSize;
  void FindStarts();

  std::string_view text_;
  TokenShape shape_;
  SeparatorBlocks blocks_;
  std::size_t base_ = 0;
  std::size_t count_ = 0;
  // The separator bit just before the batch: the text begins as if behind a delimiter.
  std::uint64_t carry_ = 1;
  // The bits of the batch's blocks and of the one behind them: delimiters, and
  // where the shape's letters stand from each character on.
  std::array<std::uint64_t, kBatchBlocks + 1> separators_{};
  std::array<std::uint64_t, kBatchBlocks + 1> letters_{};
  std::array<std::uint64_t, kBatchBlocks> starts_{};
};

// Hands take(std::string_view) every token of the dictionary walk over text that
// has the shape (its length 1 to TokenShape::kMaxLength), in walk order, until
// take returns false; step() is asked after every token handed on and every
// block, and ends the walk when it returns false. Returns false when take or
// step stopped it.
template <class Take, class Step>
bool ForEachShapedToken(std::string_view text, const TokenShape& shape, Take&& take, Step&& step) {
  ShapedTokenStarts found(text, shape);
  while (found.Next()) {
    for (std::size_t k = 0; k < found.BlockCount(); ++k) {
      for (std::uint64_t starts = found.Starts(k); starts != 0; starts &= starts - 1) {
        const std::size_t at = found.Base() + SeparatorBlocks::kBlockSize * k +
                               static_cast<std::size_t>(std::countr_zero(starts));
        if (!take(std::string_view(text.data() + at, shape.length)) || !step()) return false;
      }
      if (!step()) return false;
    }
  }
  return true;
}

}  // namespace gw
