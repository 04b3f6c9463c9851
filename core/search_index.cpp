#include "core/search_index.h"

#include <algorithm>
#include <bit>

#include "core/dictionary.h"
#include "core/rack_search.h"
#include "core/text_scan.h"

namespace gw {
namespace {

constexpr size_t kCharCount = 256;
// Per place of a length file: where each character's ids begin, and the end.
constexpr size_t kStartsPerPlace = kCharCount + 1;
// A pattern of "?" alone takes its candidates from the rack trie when its
// length has at least this many tokens and the rack at most so many blanks.
constexpr size_t kTrieWorthIt = 512;
constexpr int kMaxTrieBlanks = 2;

size_t Code(char c) {
  return static_cast<unsigned char>(c);
}

// Puts ids (each below count, none twice) in ascending order. A long list is
// laid out as bits over all ids and read back in order, which is several times
// quicker than sorting it.
void SortIds(std::vector<SearchIndex::TokenId>& ids, size_t count) {
  constexpr size_t kBits = 64;
  if (ids.size() < count / kBits) {
    std::sort(ids.begin(), ids.end());
    return;
  }
  std::vector<std::uint64_t> bits((count + kBits - 1) / kBits);
  for (SearchIndex::TokenId id : ids) bits[id / kBits] |= std::uint64_t{1} << (id % kBits);
  ids.clear();
  for (size_t word = 0; word < bits.size(); ++word)
    for (std::uint64_t left = bits[word]; left != 0; left &= left - 1)
      ids.push_back(static_cast<SearchIndex::TokenId>(word * kBits +
                                                      static_cast<size_t>(std::countr_zero(left))));
}

// The first of the ascending ids [begin, end) that is not below id, found by
// steps that double from begin: the ids sought lie mostly close together.
const SearchIndex::TokenId* GallopTo(const SearchIndex::TokenId* begin,
                                     const SearchIndex::TokenId* end, SearchIndex::TokenId id) {
  size_t step = 1;
  const SearchIndex::TokenId* low = begin;
  while (static_cast<size_t>(end - low) > step && low[step] < id) {
    low += step;
    step *= 2;
  }
  return std::lower_bound(low, std::min(end, low + step + 1), id);
}

// The bit of a character in a token's mask: one per letter "A" to "Z", one
// shared by every other character above the space, none for the rest (which a
// fit lets go without a tile).
std::uint32_t CharBit(char ch) {
  if (ch >= 'A' && ch <= 'Z') return std::uint32_t{1} << (ch - 'A');
  return static_cast<unsigned char>(ch) > ' ' ? std::uint32_t{1} << 31 : 0;
}

// Whether bits has at most most_bits bits set; quick for a few.
bool FewBitsSet(std::uint32_t bits, int most_bits) {
  for (int i = 0; i < most_bits && bits != 0; ++i) bits &= bits - 1;
  return bits == 0;
}

// Keeps at the front of ids those also in other (both ascending); how many. A
// list several times longer than ids is searched by doubling steps, else both
// are read side by side.
size_t Intersect(std::vector<SearchIndex::TokenId>& ids,
                 std::span<const SearchIndex::TokenId> other) {
  constexpr size_t kGallopRatio = 8;
  const SearchIndex::TokenId* at = other.data();
  const SearchIndex::TokenId* const end = at + other.size();
  const bool gallop = other.size() > kGallopRatio * ids.size();
  size_t kept = 0;
  for (SearchIndex::TokenId id : ids) {
    if (gallop) {
      at = GallopTo(at, end, id);
    } else {
      while (at != end && *at < id) ++at;
    }
    if (at == end) break;
    if (*at == id) ids[kept++] = id;
  }
  return kept;
}

// Whether the token's characters can be laid from copies (per character),
// each beyond its copies taking one of the blanks.
bool LaidOut(std::string_view token, const std::array<int, kCharCount>& copies, int blanks) {
  std::array<int, kCharCount> used;
  for (char ch : token) used[Code(ch)] = 0;
  for (char ch : token)
    if (++used[Code(ch)] > copies[Code(ch)] && --blanks < 0) return false;
  return true;
}

}  // namespace

SearchIndex SearchIndex::Build(std::string_view dictionary_text) {
  SearchIndex index;
  index.chars_.reserve(dictionary_text.size());
  index.token_starts_.push_back(0);
  WalkTokens(dictionary_text, [&index](std::string_view token) {
    index.chars_ += token;
    index.token_starts_.push_back(index.chars_.size());
  });
  index.masks_.reserve(index.TokenCount());
  for (TokenId id = 0; id < index.TokenCount(); ++id) {
    std::uint32_t mask = 0;
    for (char ch : index.Token(id)) mask |= CharBit(ch);
    index.masks_.push_back(mask);
  }
  index.FileByLength();
  index.BuildTrie();
  return index;
}

void SearchIndex::FileByLength() {
  lengths_.assign(kMaxFiledLength + 1, {});
  for (TokenId id = 0; id < TokenCount(); ++id) {
    const size_t length = Token(id).size();
    if (length > kMaxFiledLength)
      long_ids_.push_back(id);
    else
      lengths_[length].ids.push_back(id);
  }
  for (size_t length = 1; length <= kMaxFiledLength; ++length) {
    LengthFile& file = lengths_[length];
    const size_t n = file.ids.size();
    if (n == 0) continue;
    file.by_place.resize(length * n);
    file.starts.assign(length * kStartsPerPlace, 0);
    for (size_t place = 0; place < length; ++place) {
      // A counting sort by the character at this place keeps ids ascending
      // within each character.
      std::uint32_t* starts = &file.starts[place * kStartsPerPlace];
      for (TokenId id : file.ids) ++starts[Code(Token(id)[place]) + 1];
      for (size_t c = 0; c < kCharCount; ++c) starts[c + 1] += starts[c];
      std::array<std::uint32_t, kCharCount> next{};
      std::copy(starts, starts + kCharCount, next.begin());
      TokenId* run = &file.by_place[place * n];
      for (TokenId id : file.ids) run[next[Code(Token(id)[place])]++] = id;
    }
  }
}

void SearchIndex::BuildTrie() {
  // Each token's characters sorted, at the token's own offsets.
  std::string keys = chars_;
  std::vector<TokenId> order;
  for (TokenId id = 0; id < TokenCount(); ++id) {
    if (Token(id).size() > kMaxFiledLength) continue;
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(token_starts_[id]),
              keys.begin() + static_cast<std::ptrdiff_t>(token_starts_[id + 1]));
    order.push_back(id);
  }
  std::sort(order.begin(), order.end(), [&](TokenId a, TokenId b) {
    const std::string_view ka = Key(keys, a);
    const std::string_view kb = Key(keys, b);
    return ka < kb || (ka == kb && a < b);
  });
  trie_.assign(1, TrieNode{});
  FillTrieNode(order, keys, 0, order.size(), 0, 0);
}

void SearchIndex::FillTrieNode(const std::vector<TokenId>& order, std::string_view keys,
                               size_t begin, size_t end, size_t depth, std::uint32_t node) {
  // Sorted keys put those that end here first and the rest grouped by their next character.
  trie_[node].ids_begin = static_cast<std::uint32_t>(trie_ids_.size());
  while (begin < end && Key(keys, order[begin]).size() == depth)
    trie_ids_.push_back(order[begin++]);
  trie_[node].ids_end = static_cast<std::uint32_t>(trie_ids_.size());
  auto group_end = [&](size_t from) {
    const char ch = Key(keys, order[from])[depth];
    while (from < end && Key(keys, order[from])[depth] == ch) ++from;
    return from;
  };
  size_t groups = 0;
  for (size_t i = begin; i < end; i = group_end(i)) ++groups;
  const auto first = static_cast<std::uint32_t>(trie_.size());
  trie_.resize(trie_.size() + groups);
  trie_[node].first_child = first;
  trie_[node].child_count = static_cast<std::uint32_t>(groups);
  std::uint32_t child = first;
  for (size_t i = begin; i < end; ++child) {
    const size_t next = group_end(i);
    trie_[child].ch = static_cast<unsigned char>(Key(keys, order[i])[depth]);
    FillTrieNode(order, keys, i, next, depth + 1, child);
    i = next;
  }
}

std::span<const SearchIndex::TokenId> SearchIndex::PatternCandidates(
    std::string_view pattern) const {
  const size_t length = pattern.size();
  if (length > kMaxFiledLength) return long_ids_;
  if (length == 0 || length >= lengths_.size()) return {};
  const LengthFile& file = lengths_[length];
  std::span<const TokenId> best = file.ids;
  if (pattern.find('*') != std::string_view::npos) return best;
  const size_t n = file.ids.size();
  for (size_t place = 0; place < length && !best.empty(); ++place) {
    if (IsWildChar(pattern[place])) continue;
    const std::uint32_t* starts = &file.starts[place * kStartsPerPlace];
    const size_t c = Code(pattern[place]);
    if (starts[c + 1] - starts[c] < best.size())
      best = std::span<const TokenId>(&file.by_place[place * n + starts[c]],
                                      starts[c + 1] - starts[c]);
  }
  return best;
}

std::vector<SearchIndex::TokenId> SearchIndex::PatternCandidates(std::string_view pattern,
                                                                 std::string_view rack) const {
  const std::span<const TokenId> filed = PatternCandidates(pattern);
  if (pattern.size() > kMaxFiledLength || pattern.find('*') != std::string_view::npos)
    return std::vector<TokenId>(filed.begin(), filed.end());
  const bool plain = std::none_of(pattern.begin(), pattern.end(),
                                  [](char c) { return c != '?' && IsWildChar(c); });
  if (!plain) {
    std::vector<TokenId> shared(filed.begin(), filed.end());
    KeepShared(pattern, filed, shared);
    return shared;
  }
  // A fitting token's characters are the pattern's letters and the rack's
  // tiles, a "#" both a tile and a blank; the fit lets characters up to the
  // space at either end of the filled places go without a tile.
  const auto blanks = static_cast<int>(std::count(rack.begin(), rack.end(), kBlank));
  std::array<int, kCharCount> copies{};
  for (char ch : rack) ++copies[Code(ch)];
  for (char ch : pattern)
    if (ch != '?') ++copies[Code(ch)];
  for (size_t ch = 0; ch <= ' '; ++ch) copies[ch] = static_cast<int>(kMaxFiledLength);
  // Every blank lets the trie walk take any character, so a few keep it quick.
  // The trie does not know places, so where the pattern has letters their
  // shorter lists are quicker tested token by token.
  const bool only_gaps = pattern.find_first_not_of('?') == std::string_view::npos;
  if (only_gaps && filed.size() >= kTrieWorthIt && blanks <= kMaxTrieBlanks && !trie_.empty()) {
    std::vector<TokenId> found;
    VisitTrie(0, copies, blanks, pattern.size(), true, found);
    SortIds(found, TokenCount());
    return found;
  }
  std::vector<TokenId> shared;
  if (blanks >= static_cast<int>(std::count(pattern.begin(), pattern.end(), '?'))) {
    // Blanks enough for every gap rule out no token.
    shared.assign(filed.begin(), filed.end());
    KeepShared(pattern, filed, shared);
    return shared;
  }
  // Each character the copies lack takes a blank, so a token with more such
  // characters than blanks cannot fit; the mask test turns most of them away
  // before their characters are read.
  std::uint32_t held = 0;
  for (size_t ch = 0; ch < kCharCount; ++ch)
    if (copies[ch] > 0) held |= CharBit(static_cast<char>(ch));
  shared.resize(filed.size());
  size_t kept = 0;
  for (TokenId id : filed) {
    shared[kept] = id;
    kept += FewBitsSet(masks_[id] & ~held, blanks) ? size_t{1} : size_t{0};
  }
  shared.resize(kept);
  KeepShared(pattern, filed, shared);
  std::erase_if(shared, [&](TokenId id) { return !LaidOut(Token(id), copies, blanks); });
  return shared;
}

void SearchIndex::KeepShared(std::string_view pattern, std::span<const TokenId> filed,
                             std::vector<TokenId>& ids) const {
  if (ids.empty()) return;
  const LengthFile& file = lengths_[pattern.size()];
  const size_t n = file.ids.size();
  for (size_t place = 0; place < pattern.size() && !ids.empty(); ++place) {
    if (IsWildChar(pattern[place])) continue;
    const std::uint32_t* starts = &file.starts[place * kStartsPerPlace];
    const size_t c = Code(pattern[place]);
    const std::span<const TokenId> run(&file.by_place[place * n + starts[c]],
                                       starts[c + 1] - starts[c]);
    if (run.data() == filed.data() && run.size() == filed.size()) continue;
    ids.resize(Intersect(ids, run));
  }
}

std::vector<SearchIndex::TokenId> SearchIndex::OutOfRackCandidates(std::string_view rack) const {
  std::array<int, kCharCount> copies{};
  int blanks = 0;
  for (char ch : rack) {
    if (ch == kBlank)
      ++blanks;
    else
      ++copies[Code(ch)];
  }
  std::vector<TokenId> found;
  if (!trie_.empty()) VisitTrie(0, copies, blanks, rack.size(), false, found);
  for (TokenId id : long_ids_)
    if (Token(id).size() <= rack.size()) found.push_back(id);
  SortIds(found, TokenCount());
  return found;
}

void SearchIndex::VisitTrie(std::uint32_t node, std::array<int, 256>& copies, int blanks,
                            size_t depth_left, bool only_full, std::vector<TokenId>& found) const {
  const TrieNode& at = trie_[node];
  if (!only_full || depth_left == 0)
    found.insert(found.end(), trie_ids_.begin() + at.ids_begin, trie_ids_.begin() + at.ids_end);
  if (depth_left == 0) return;
  // A letter takes one of the rack's own copies while any is left, else a blank.
  for (std::uint32_t child = at.first_child; child < at.first_child + at.child_count; ++child) {
    int& own = copies[trie_[child].ch];
    if (own > 0) {
      --own;
      VisitTrie(child, copies, blanks, depth_left - 1, only_full, found);
      ++own;
    } else if (blanks > 0) {
      VisitTrie(child, copies, blanks - 1, depth_left - 1, only_full, found);
    }
  }
}

}  // namespace gw
