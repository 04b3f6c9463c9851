#pragma once
// Whether a word fits a board pattern with letters from a rack: the word must
// have the pattern's letters at its letter places, and the rack must supply the
// word's letters at the "?" places. A "#" in the rack is a blank.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/walk_tokens.h"

namespace gw {

// A pattern and a rack prepared for testing many words against them.
class PatternFit {
 public:
  // The rack is used as given (callers trim it).
  PatternFit(std::string_view pattern, std::string_view rack);

  // Whether the word is as long as the pattern and matches its letters (exact
  // case, wildcard characters as WildMatch reads them).
  bool Matches(std::string_view word) const;

  // Whether the rack supplies the word's letters at the "?" places, in place
  // order: each from the rack while it has a copy left, else from a blank. Every
  // letter a blank supplies is lower-cased in `word`, also when the rack holds
  // other copies of it. given_place (0-based) is a place already filled and not
  // supplied; -1 for none. `word` is unchanged when the answer is false.
  bool Supplies(std::string& word, int given_place = -1) const;

  // Matches and Supplies.
  bool Fits(std::string& word) const { return Matches(word) && Supplies(word); }

  // The token as a search lists it when it fits, its blank marks made; empty
  // optional when it does not fit.
  std::optional<std::string> Listed(std::string_view token) const {
    // The length turns away almost every token of a walk, so it is tested here,
    // before any call or copy.
    if (token.size() != pattern_.size()) return std::nullopt;
    return ListedOfLength(token);
  }

  // Listed for a token as long as the pattern.
  std::optional<std::string> ListedOfLength(std::string_view token) const;

  // The length and up to three letters that every token Listed keeps has, for
  // a walk that passes over the rest unseen; none for a pattern holding "*" or
  // longer than TokenShape::kMaxLength.
  std::optional<TokenShape> Shape() const;

  const std::string& Pattern() const { return pattern_; }
  // 0-based positions of the "?" places, in order.
  const std::vector<int>& Places() const { return places_; }

 private:
  std::string pattern_;
  std::vector<int> places_;
  // Without "*" or wildcards other than "?", the places of the other characters,
  // each matching only itself.
  bool plain_ = false;
  std::vector<size_t> letters_;
  // Per character, its slot among the rack's distinct characters (from 1; 0
  // for one the rack lacks), and per slot the rack's copies.
  std::array<std::uint16_t, 256> slots_{};
  std::vector<int> slot_counts_;
  int blanks_ = 0;
};

// The fit test of one word: true when it fits pattern with letters from rack,
// the letters that blanks supply then lower-cased in `word` (they score 0).
bool WordFitsPattern(std::string& word, std::string_view rack, std::string_view pattern);

}  // namespace gw
