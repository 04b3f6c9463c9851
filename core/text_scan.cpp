#include "core/text_scan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gw {
namespace {

using Byte = unsigned char;

Byte At(std::string_view text, int pos1) {
  return static_cast<Byte>(text[static_cast<size_t>(pos1 - 1)]);
}

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

// 256 membership bits built from the characters of a set text.
class CharSet {
 public:
  explicit CharSet(std::string_view members) {
    for (char c : members) {
      const auto b = static_cast<Byte>(c);
      bits_[b >> 6] |= std::uint64_t{1} << (b & 63);
    }
  }
  bool Has(Byte b) const { return ((bits_[b >> 6] >> (b & 63)) & 1) != 0; }

 private:
  std::array<std::uint64_t, 4> bits_{};
};

constexpr char kQuote = '"';

// FindAnyCharFrom's scan with a set already built; start is within 1..length.
int ScanOutsideQuotes(std::string_view text, const CharSet& set, int start) {
  bool inside = false;
  const int length = Length(text);
  for (int p = start; p <= length; ++p) {
    const Byte c = At(text, p);
    if (c == kQuote) inside = !inside;
    if (!inside && set.Has(c)) return p;
  }
  return 0;
}

bool MatchesPatternChar(Byte x, Byte p, bool ignore_case) {
  switch (p) {
    case '?':
      return true;
    case '#':
      return x >= '0' && x <= '9';
    case '@':
      return chartab::kLetters[x] && x != ' ';
    case '$':
      return chartab::kLettersDigits[x] && x != ' ';
    case '~':
      return !chartab::kLettersDigits[x];
    default:
      return x == p || (ignore_case && chartab::kCaseSwap[x] == p);
  }
}

// The most recent "*": the pattern index behind it and the text offset at which
// the rest of the pattern is being tried.
struct StarPoint {
  bool set = false;
  size_t pattern = 0;
  size_t text = 0;
};

enum class WalkEnd { kMatched, kMismatch, kTextEnded };

// Walks pattern against text from offset `from`. On kMatched, taken holds how
// many text characters the match covers.
WalkEnd WalkPattern(std::string_view text, size_t from, std::string_view pattern, bool ignore_case,
                    size_t& taken) {
  size_t k = 0;
  size_t j = 0;
  StarPoint star;
  for (;;) {
    if (j >= pattern.size()) {
      taken = k;
      return WalkEnd::kMatched;
    }
    const auto p = static_cast<Byte>(pattern[j]);
    if (p == '*') {
      star = {true, j + 1, k};
      ++j;
      continue;
    }
    if (from + k >= text.size()) return WalkEnd::kTextEnded;
    const auto x = static_cast<Byte>(text[from + k]);
    ++k;
    ++j;
    if (MatchesPatternChar(x, p, ignore_case)) continue;
    if (!star.set) return WalkEnd::kMismatch;
    ++star.text;
    k = star.text;
    j = star.pattern;
  }
}

}  // namespace

int FindCharFrom(std::string_view text, char ch, int start) {
  if (start < 1 || start > Length(text)) return 0;
  const auto from = static_cast<size_t>(start - 1);
  const void* hit = std::memchr(text.data() + from, static_cast<Byte>(ch), text.size() - from);
  if (hit == nullptr) return 0;
  return static_cast<int>(static_cast<const char*>(hit) - text.data()) + 1;
}

int CountCharFrom(std::string_view text, char ch, int start) {
  if (start < 1 || start > Length(text)) return 0;
  return static_cast<int>(std::count(text.begin() + (start - 1), text.end(), ch));
}

int DeleteAndPad(std::string& text, int pos, int count) {
  const int length = Length(text);
  if (length == 0) return 0;
  if (count == 0 || pos < 1 || pos > length) return length;
  const int rest = length - pos + 1;
  const int n = count < 0 ? rest : std::min(count, rest);
  const auto at = static_cast<size_t>(pos - 1);
  text.erase(at, static_cast<size_t>(n));
  text.append(static_cast<size_t>(n), ' ');
  return length - n;
}

void FillFrom(std::string& text, int pos, char ch) {
  if (pos < 1 || pos > Length(text)) return;
  std::fill(text.begin() + (pos - 1), text.end(), ch);
}

int FindAnyCharFrom(std::string_view text, std::string_view set, int start) {
  if (text.empty() || set.empty() || set.size() > 256) return 0;
  if (start < 1 || start > Length(text)) return 0;
  return ScanOutsideQuotes(text, CharSet(set), start);
}

Tokenizer::Tokenizer(std::string_view delims) : usable_(!delims.empty()) {
  // A set of more than 256 characters finds nothing, which leaves the whole
  // rest of the text as one token.
  if (delims.size() > 256) return;
  for (char c : delims) kind_[static_cast<Byte>(c)] |= kDelimiter;
  kind_[static_cast<Byte>(kQuote)] |= kQuoteMark;
  for (int b = 0; b < 256 && special_count_ <= kMaxSpecials; ++b)
    if (kind_[static_cast<size_t>(b)] != 0) {
      if (special_count_ < kMaxSpecials) specials_[special_count_] = static_cast<char>(b);
      ++special_count_;
    }
  for (size_t k = special_count_; k < kMaxSpecials; ++k) specials_[k] = specials_[0];
}

size_t Tokenizer::NextSpecial(const unsigned char* bytes, size_t i, size_t n) const {
#ifdef __SSE2__
  // Sixteen characters at a time against the few special characters of a small
  // delimiter set (the walk's LF, CR, space and the quote).
  if (special_count_ <= kMaxSpecials) {
    __m128i wanted[kMaxSpecials];
    for (size_t k = 0; k < kMaxSpecials; ++k) wanted[k] = _mm_set1_epi8(specials_[k]);
    for (; i + 16 <= n; i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      __m128i hit = _mm_cmpeq_epi8(chunk, wanted[0]);
      for (size_t k = 1; k < kMaxSpecials; ++k)
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, wanted[k]));
      const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
      if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
    }
  }
#endif
  while (i < n && kind_[bytes[i]] == 0) ++i;
  return i;
}

TokenSpan Tokenizer::Next(std::string_view text, int& cursor) const {
  const int length = Length(text);
  if (cursor < 1 || cursor > length || !usable_) {
    cursor = 0;
    return {};
  }
  const auto* bytes = reinterpret_cast<const Byte*>(text.data());
  auto i = static_cast<size_t>(cursor - 1);
  const auto n = static_cast<size_t>(length);
  // Leading delimiters: FindAnyCharFrom reports the cursor itself exactly when
  // the character there is a member and not a double quote.
  while (i < n && kind_[bytes[i]] == kDelimiter) ++i;
  const size_t begin = i;
  // The first delimiter outside double quotes; the quote state starts outside.
  bool inside = false;
  for (; (i = NextSpecial(bytes, i, n)) < n; ++i) {
    const Byte kind = kind_[bytes[i]];
    if (kind & kQuoteMark) inside = !inside;
    if (!inside && (kind & kDelimiter)) break;
  }
  const TokenSpan token{static_cast<int>(begin) + 1, static_cast<int>(i - begin)};
  cursor = i < n ? static_cast<int>(i) + 2 : 0;
  return token.length > 0 ? token : TokenSpan{};
}

TokenSpan NextTokenSpan(std::string_view text, std::string_view delims, int& cursor) {
  return Tokenizer(delims).Next(text, cursor);
}

std::string NextToken(std::string_view text, std::string_view delims, int& cursor) {
  const TokenSpan token = NextTokenSpan(text, delims, cursor);
  if (token.length == 0) return {};
  return std::string(
      text.substr(static_cast<size_t>(token.start - 1), static_cast<size_t>(token.length)));
}

int FindMasked(std::string_view text, std::string_view sought, int start) {
  const int n = Length(text);
  const int m = Length(sought);
  if (n == 0 || m == 0 || m > 256) return 0;
  if (start < 1 || start > n || start + m - 1 > n) return 0;

  // Bad-character skips: distance of each character's last occurrence from the
  // end of sought. A "?" matches anything, so no skip may carry the window past
  // a placement that puts the last "?" over the character that caused it.
  std::array<Byte, 256> skip;
  skip.fill(static_cast<Byte>(m % 256));
  int last_any = 0;
  for (int k = 1; k <= m; ++k) {
    skip[At(sought, k)] = static_cast<Byte>(m - k);
    if (At(sought, k) == '?') last_any = k;
  }
  if (last_any != 0) {
    const auto cap = static_cast<Byte>(m - last_any);
    for (Byte& entry : skip) entry = std::min(entry, cap);
  }

  int e = start + m - 1;
  for (;;) {
    int c = 1;
    while (c <= m) {
      const Byte s = At(sought, m - c + 1);
      if (s != '?' && s != At(text, e - c + 1)) break;
      ++c;
    }
    if (c > m) return e - m + 1;
    const int p = e - c + 1;
    e = p + std::max(static_cast<int>(skip[At(text, p)]), c);
    if (e > n) return 0;
  }
}

std::string FetchBetween(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, int& cursor) {
  if (cursor < 1 || cursor >= Length(text) || start_marker.empty() || end_marker.empty()) {
    cursor = 0;
    return {};
  }
  const int s = FindMasked(text, start_marker, cursor);
  if (s == 0) {
    cursor = 0;
    return {};
  }
  const int b = s + Length(start_marker);
  const int e = FindMasked(text, end_marker, b);
  if (e == 0) {
    cursor = 0;
    return {};
  }
  cursor = e + Length(end_marker);
  return std::string(text.substr(static_cast<size_t>(b - 1), static_cast<size_t>(e - b)));
}

bool WildMatch(std::string_view text, std::string_view pattern, bool ignore_case) {
  if (text.empty() || pattern.empty()) return false;
  // The walk at offset 0 succeeds as soon as the pattern is used up, so it tells
  // whether some beginning of text matches.
  size_t taken = 0;
  return WalkPattern(text, 0, pattern, ignore_case, taken) == WalkEnd::kMatched;
}

int WildFind(std::string_view text, std::string_view pattern, int& cursor) {
  const bool ignore_case = cursor < 0;
  const int start = std::abs(cursor);
  if (text.empty() || pattern.empty() || start == 0 || start > Length(text)) {
    cursor = 0;
    return 0;
  }
  for (int st = start; st <= Length(text); ++st) {
    size_t taken = 0;
    const WalkEnd end = WalkPattern(text, static_cast<size_t>(st - 1), pattern, ignore_case, taken);
    if (end == WalkEnd::kMatched) {
      cursor = st;
      return static_cast<int>(taken);
    }
    // No later start could have more text behind it.
    if (end == WalkEnd::kTextEnded) break;
  }
  cursor = 0;
  return 0;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return static_cast<Byte>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace gw
