#include "core/walk_tokens.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gw {
namespace {

static_assert(kWalkDelimiters.size() == 3);
constexpr char kQuote = '"';

// The bits of one block: its walk delimiters and its double quotes.
struct BlockBits {
  std::uint64_t delimiters = 0;
  std::uint64_t quotes = 0;
};

#ifdef __SSE2__
BlockBits ReadBlock(const char* block) {
  const __m128i lf = _mm_set1_epi8(kWalkDelimiters[0]);
  const __m128i cr = _mm_set1_epi8(kWalkDelimiters[1]);
  const __m128i space = _mm_set1_epi8(kWalkDelimiters[2]);
  const __m128i quote = _mm_set1_epi8(kQuote);
  BlockBits bits;
  for (int part = 0; part < 4; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const __m128i delimiter =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)),
                     _mm_cmpeq_epi8(chunk, space));
    const auto shift = 16 * part;
    bits.delimiters |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(delimiter))}
                       << shift;
    bits.quotes |=
        std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote)))}
        << shift;
  }
  return bits;
}
#else
BlockBits ReadBlock(const char* block) {
  BlockBits bits;
  for (std::size_t k = 0; k < SeparatorBlocks::kBlockSize; ++k) {
    const char c = block[k];
    const bool delimiter = kWalkDelimiters.find(c) != std::string_view::npos;
    bits.delimiters |= std::uint64_t{delimiter} << k;
    bits.quotes |= std::uint64_t{c == kQuote} << k;
  }
  return bits;
}
#endif

// Bit k set when an odd number of the bits 0..k of x are set.
std::uint64_t PrefixParity(std::uint64_t x) {
  for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
  return x;
}

}  // namespace

std::uint64_t SeparatorBlocks::At(std::size_t base) {
  const std::size_t left = text_.size() - base;
  BlockBits bits;
  std::uint64_t beyond = 0;
  if (left >= kBlockSize) {
    bits = ReadBlock(text_.data() + base);
  } else {
    // The last, short block is read from a copy, so no read passes the text's end.
    char tail[kBlockSize] = {};
    std::memcpy(tail, text_.data() + base, left);
    bits = ReadBlock(tail);
    beyond = ~std::uint64_t{0} << left;
  }
  if ((bits.quotes | inside_) == 0) return bits.delimiters | beyond;
  // A delimiter is inside quotes when an odd number of quotes stand before it.
  const std::uint64_t inside = PrefixParity(bits.quotes) ^ inside_;
  inside_ = std::uint64_t{0} - (inside >> 63);
  return (bits.delimiters & ~inside) | beyond;
}

}  // namespace gw
