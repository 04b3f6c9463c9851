#pragma once
// An index over the tokens of one dictionary walk, built once per dictionary so
// that searches test only the few tokens that can pass instead of walking all of
// them. It keeps the walk's own tokens (quotes, duplicates and odd lines
// included) under their walk positions, and every answer lists token ids in
// ascending order, so a search that decides each candidate with its usual
// per-word test finds the walk's words in the walk's order.
//
// Patterns: per token length and place, the ids of the tokens holding each
// character there. Racks: a trie of each token's characters in sorted order,
// walked with the rack's tiles.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class SearchIndex {
 public:
  using TokenId = std::uint32_t;

  // Longest token filed by length and place, and in the rack trie; longer ones
  // are kept apart and offered to every search they could pass.
  static constexpr size_t kMaxFiledLength = 32;

  // An index of no tokens.
  SearchIndex() = default;

  // Indexes every token of the dictionary walk over dictionary_text, in walk order.
  static SearchIndex Build(std::string_view dictionary_text);

  // How many tokens the walk yields.
  size_t TokenCount() const { return token_starts_.empty() ? 0 : token_starts_.size() - 1; }

  // The token at walk position id (0-based; id below TokenCount()).
  std::string_view Token(TokenId id) const {
    return std::string_view(chars_).substr(token_starts_[id],
                                           token_starts_[id + 1] - token_starts_[id]);
  }

  // Ascending ids of every token as long as pattern that can match it: those
  // with pattern's character at each of its literal places (every character but
  // the wildcards "?#@$~"). A pattern holding "*" does not keep its places, so
  // then every token of its length. Callers still test each candidate.
  std::span<const TokenId> PatternCandidates(std::string_view pattern) const;

  // PatternCandidates narrowed to the tokens with every literal place's
  // character and, for a pattern of "?" and literal characters, to those made
  // of the pattern's characters and the rack's, a "#" blank standing in for
  // any one (characters up to the space free). Ascending; callers still test
  // each candidate.
  std::vector<TokenId> PatternCandidates(std::string_view pattern, std::string_view rack) const;

  // Ascending ids of every token that can be laid out of the rack, each
  // character from the rack's own copies ("#" aside) else from one of its "#"
  // blanks, lengths unchecked. Callers still test each candidate.
  std::vector<TokenId> OutOfRackCandidates(std::string_view rack) const;

 private:
  // The tokens of one length, with per place the ids grouped by their
  // character there (ascending within each character).
  struct LengthFile {
    std::vector<TokenId> ids;
    std::vector<TokenId> by_place;      // length runs of ids.size() ids
    std::vector<std::uint32_t> starts;  // per place, 257 offsets into its run
  };
  struct TrieNode {
    std::uint32_t first_child = 0;
    std::uint32_t child_count = 0;
    std::uint32_t ids_begin = 0;  // tokens whose sorted characters end here
    std::uint32_t ids_end = 0;
    unsigned char ch = 0;
  };

  // Keeps of ids (ascending, drawn from filed, a pattern's candidates without
  // "*") those that hold the pattern's character at each literal place.
  void KeepShared(std::string_view pattern, std::span<const TokenId> filed,
                  std::vector<TokenId>& ids) const;
  void FileByLength();
  void BuildTrie();
  void FillTrieNode(const std::vector<TokenId>& order, std::string_view keys, size_t begin,
                    size_t end, size_t depth, std::uint32_t node);
  std::string_view Key(std::string_view keys, TokenId id) const {
    return keys.substr(token_starts_[id], token_starts_[id + 1] - token_starts_[id]);
  }
  // Collects the tokens below node laid with the copies and blanks left, using
  // at most depth_left more characters; with only_full, just those that use
  // exactly depth_left.
  void VisitTrie(std::uint32_t node, std::array<int, 256>& copies, int blanks, size_t depth_left,
                 bool only_full, std::vector<TokenId>& found) const;

  std::string chars_;                 // every token, one after another
  std::vector<size_t> token_starts_;  // TokenCount() + 1 offsets into chars_
  std::vector<LengthFile> lengths_;   // index = token length, up to kMaxFiledLength
  std::vector<TokenId> long_ids_;     // tokens longer than kMaxFiledLength
  std::vector<std::uint32_t> masks_;  // per token, a bit for each character it holds
  std::vector<TrieNode> trie_;        // node 0 is the root
  std::vector<TokenId> trie_ids_;
};

}  // namespace gw
