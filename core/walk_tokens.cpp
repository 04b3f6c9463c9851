#include "core/walk_tokens.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace gw {
namespace {

static_assert(kWalkDelimiters.size() == 3);
constexpr char kQuote = '"';
constexpr std::size_t kBlock = SeparatorBlocks::kBlockSize;
// A block's letters are read up to this far past its end.
constexpr std::size_t kReadAhead = TokenShape::kMaxLength;
static_assert(kReadAhead < kBlock);

// The bits of one block: its walk delimiters, its double quotes and where the
// shape's letters stand.
struct BlockBits {
  std::uint64_t delimiters = 0;
  std::uint64_t quotes = 0;
  std::uint64_t letters = ~std::uint64_t{0};
};

#if defined(__SSE2__)
// One bit for each of the 16 characters at chunk that equal sought's.
std::uint64_t NarrowMask(const char* chunk, __m128i sought) {
  const __m128i read = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk));
  return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(read, sought)))};
}

// The bits of the block at `block`, kCount letters of the shape looked for.
template <std::size_t kCount>
BlockBits ReadBlockNarrow(const char* block, const TokenShape& shape) {
  const __m128i lf = _mm_set1_epi8(kWalkDelimiters[0]);
  const __m128i cr = _mm_set1_epi8(kWalkDelimiters[1]);
  const __m128i space = _mm_set1_epi8(kWalkDelimiters[2]);
  const __m128i quote = _mm_set1_epi8(kQuote);
  BlockBits bits;
#pragma GCC unroll 4
  for (std::size_t part = 0; part < 4; ++part) {
    const char* at = block + 16 * part;
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i delimiter =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)),
                     _mm_cmpeq_epi8(chunk, space));
    const std::size_t shift = 16 * part;
    bits.delimiters |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(delimiter))}
                       << shift;
    bits.quotes |= NarrowMask(at, quote) << shift;
    std::uint64_t letters = 0xFFFF;
#pragma GCC unroll 3
    for (std::size_t i = 0; i < kCount; ++i)
      letters &= NarrowMask(at + shape.places[i], _mm_set1_epi8(shape.letters[i]));
    bits.letters &= ~(std::uint64_t{0xFFFF} << shift) | (letters << shift);
  }
  return bits;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define GRIDWRIGHT_WIDE_BLOCKS 1
// One bit for each of the 32 characters at chunk that equal sought's.
__attribute__((target("avx2"))) std::uint64_t WideMask(const char* chunk, __m256i sought) {
  const __m256i read = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk));
  return std::uint64_t{
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(read, sought)))};
}

// ReadBlockNarrow 32 characters at a time, for processors with AVX2.
template <std::size_t kCount>
__attribute__((target("avx2"))) BlockBits ReadBlockWide(const char* block,
                                                        const TokenShape& shape) {
  const __m256i lf = _mm256_set1_epi8(kWalkDelimiters[0]);
  const __m256i cr = _mm256_set1_epi8(kWalkDelimiters[1]);
  const __m256i space = _mm256_set1_epi8(kWalkDelimiters[2]);
  const __m256i quote = _mm256_set1_epi8(kQuote);
  BlockBits bits;
#pragma GCC unroll 2
  for (std::size_t part = 0; part < 2; ++part) {
    const char* at = block + 32 * part;
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i delimiter =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(chunk, lf), _mm256_cmpeq_epi8(chunk, cr)),
                        _mm256_cmpeq_epi8(chunk, space));
    const std::size_t shift = 32 * part;
    bits.delimiters |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(delimiter))}
                       << shift;
    bits.quotes |= WideMask(at, quote) << shift;
    std::uint64_t letters = 0xFFFFFFFF;
#pragma GCC unroll 3
    for (std::size_t i = 0; i < kCount; ++i)
      letters &= WideMask(at + shape.places[i], _mm256_set1_epi8(shape.letters[i]));
    bits.letters &= ~(std::uint64_t{0xFFFFFFFF} << shift) | (letters << shift);
  }
  return bits;
}
#endif
#else
template <std::size_t kCount>
BlockBits ReadBlockNarrow(const char* block, const TokenShape& shape) {
  BlockBits bits;
  for (std::size_t k = 0; k < kBlock; ++k) {
    const char c = block[k];
    const bool delimiter = kWalkDelimiters.find(c) != std::string_view::npos;
    bits.delimiters |= std::uint64_t{delimiter} << k;
    bits.quotes |= std::uint64_t{c == kQuote} << k;
    for (std::size_t i = 0; i < kCount; ++i)
      if (block[k + shape.places[i]] != shape.letters[i]) bits.letters &= ~(std::uint64_t{1} << k);
  }
  return bits;
}
#endif

bool WideBlocksAvailable() {
#if defined(GRIDWRIGHT_WIDE_BLOCKS)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Bit k set when an odd number of the bits 0..k of x are set.
std::uint64_t PrefixParity(std::uint64_t x) {
  for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
  return x;
}

// The delimiters of a block that stand outside double quotes, inside carrying
// the quote state from block to block (all bits set while a quote is open).
inline std::uint64_t OutsideQuotes(const BlockBits& bits, std::uint64_t& inside) {
  if ((bits.quotes | inside) == 0) return bits.delimiters;
  // A delimiter is inside quotes when an odd number of quotes stand before it.
  const std::uint64_t quoted = PrefixParity(bits.quotes) ^ inside;
  inside = std::uint64_t{0} - (quoted >> 63);
  return bits.delimiters & ~quoted;
}

// Blocks in a row, each readable kReadAhead characters past its end.
template <std::size_t kCount>
void ReadBlocksNarrow(const char* text, std::size_t count, const TokenShape& shape,
                      std::uint64_t& inside, std::uint64_t* separators, std::uint64_t* letters) {
  for (std::size_t k = 0; k < count; ++k) {
    const BlockBits bits = ReadBlockNarrow<kCount>(text + kBlock * k, shape);
    separators[k] = OutsideQuotes(bits, inside);
    if (kCount > 0) letters[k] = bits.letters;
  }
}

#if defined(GRIDWRIGHT_WIDE_BLOCKS)
template <std::size_t kCount>
__attribute__((target("avx2"))) void ReadBlocksWide(const char* text, std::size_t count,
                                                    const TokenShape& shape, std::uint64_t& inside,
                                                    std::uint64_t* separators,
                                                    std::uint64_t* letters) {
  for (std::size_t k = 0; k < count; ++k) {
    const BlockBits bits = ReadBlockWide<kCount>(text + kBlock * k, shape);
    separators[k] = OutsideQuotes(bits, inside);
    if (kCount > 0) letters[k] = bits.letters;
  }
}
#endif

// The block reader for the shape's count of letters, unrolled for each count.
template <std::size_t kCount = 0>
void ReadBlocks(const char* text, std::size_t count, const TokenShape& shape, bool wide,
                std::uint64_t& inside, std::uint64_t* separators, std::uint64_t* letters) {
  if constexpr (kCount < TokenShape::kMaxLetters) {
    if (shape.letter_count > kCount)
      return ReadBlocks<kCount + 1>(text, count, shape, wide, inside, separators, letters);
  }
#if defined(GRIDWRIGHT_WIDE_BLOCKS)
  if (wide) return ReadBlocksWide<kCount>(text, count, shape, inside, separators, letters);
#else
  static_cast<void>(wide);
#endif
  ReadBlocksNarrow<kCount>(text, count, shape, inside, separators, letters);
}

// The bits of two blocks in a row, from bit `from` (0-63) of the first on.
constexpr std::uint64_t BitsFrom(std::uint64_t first, std::uint64_t second, std::size_t from) {
  // Two shifts, so that from 0 takes nothing of the second block.
  return (first >> from) | ((second << 1) << (kBlock - 1 - from));
}

}  // namespace

SeparatorBlocks::SeparatorBlocks(std::string_view text, const TokenShape& shape)
    : text_(text), shape_(shape), wide_(WideBlocksAvailable()) {
  shape_.letter_count = std::min(shape_.letter_count, TokenShape::kMaxLetters);
}

void SeparatorBlocks::ReadRun(std::size_t base, std::size_t count, std::uint64_t* separators,
                              std::uint64_t* letters) {
  const std::size_t size = text_.size();
  // Blocks read in place leave room for their letters' look ahead.
  const std::size_t readable = shape_.letter_count > 0 ? kBlock + kReadAhead : kBlock;
  const std::size_t whole =
      base + readable <= size ? std::min(count, (size - base - readable) / kBlock + 1) : 0;
  ReadBlocks(text_.data() + base, whole, shape_, wide_, inside_, separators, letters);
  for (std::size_t k = whole; k < count; ++k) {
    // The blocks near the end are read from a copy, so no read passes the text's end.
    const std::size_t at = base + kBlock * k;
    const std::size_t left = at < size ? size - at : 0;
    char tail[kBlock + kReadAhead] = {};
    // An empty view may have no data pointer at all, which memcpy must not get.
    if (left > 0) std::memcpy(tail, text_.data() + at, std::min(left, sizeof tail));
    std::uint64_t bits = 0;
    std::uint64_t letter_bits = 0;
    ReadBlocks(tail, 1, shape_, wide_, inside_, &bits, &letter_bits);
    const std::uint64_t beyond = left < kBlock ? ~std::uint64_t{0} << left : 0;
    separators[k] = bits | beyond;
    if (shape_.letter_count > 0 && letters != nullptr) letters[k] = letter_bits;
  }
  if (shape_.letter_count == 0 && letters != nullptr)
    std::fill_n(letters, count, ~std::uint64_t{0});
}

ShapedTokenStarts::ShapedTokenStarts(std::string_view text, const TokenShape& shape)
    : text_(text), shape_(shape), blocks_(text, shape) {
  // The first block, read ahead as every batch reads the block behind it.
  blocks_.ReadRun(0, 1, separators_.data(), letters_.data());
}

bool ShapedTokenStarts::Next() {
  if (count_ > 0) {
    base_ += kBlock * count_;
    // The block behind the last batch was read ahead: it begins this one.
    separators_[0] = separators_[count_];
    letters_[0] = letters_[count_];
  }
  if (base_ >= text_.size()) return false;
  count_ = std::min(kBatchBlocks, (text_.size() - base_ + kBlock - 1) / kBlock);
  blocks_.ReadRun(base_ + kBlock, count_, separators_.data() + 1, letters_.data() + 1);
  FindStarts();
  return true;
}

void ShapedTokenStarts::FindStarts() {
  const std::size_t length = shape_.length;
  // A delimiter right behind the token, none inside it.
  const std::uint64_t span = (std::uint64_t{2} << length) - 1;
  const std::uint64_t ends_there = std::uint64_t{1} << length;
  const std::uint64_t* separators = separators_.data();
  // Kept in a register: the member is written back once.
  std::uint64_t carry = carry_;
  for (std::size_t k = 0; k < count_; ++k) {
    const std::uint64_t behind = (separators[k] << 1) | carry;
    std::uint64_t starts = ~separators[k] & behind & letters_[k];
    carry = separators[k] >> 63;
    // The first delimiter behind each token must lie `length` on: a delimiter
    // there that only follows another (the LF of a CR LF behind a token one
    // shorter, say) turns the start away before it is looked at.
    const std::uint64_t ends = separators[k] & ~behind;
    const std::uint64_t next_ends = separators[k + 1] & ~((separators[k + 1] << 1) | carry);
    starts &= BitsFrom(ends, next_ends, length);
    for (std::uint64_t left = starts; left != 0; left &= left - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(left));
      if ((BitsFrom(separators[k], separators[k + 1], at) & span) != ends_there)
        starts &= ~(std::uint64_t{1} << at);
    }
    starts_[k] = starts;
  }
  carry_ = carry;
}

}  // namespace gw
