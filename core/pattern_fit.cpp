#include "core/pattern_fit.h"

#include <utility>

#include "core/text_scan.h"

namespace gw {
namespace {

size_t Code(char c) {
  return static_cast<unsigned char>(c);
}

}  // namespace

PatternFit::PatternFit(std::string_view pattern, std::string_view rack) : pattern_(pattern) {
  for (size_t i = 0; i < pattern_.size(); ++i)
    if (pattern_[i] == '?') places_.push_back(static_cast<int>(i));
  for (char c : rack) ++rack_counts_[Code(c)];
  blanks_ = rack_counts_[Code('#')];
}

bool PatternFit::Matches(std::string_view word) const {
  return word.size() == pattern_.size() && WildMatch(word, pattern_);
}

bool PatternFit::Supplies(std::string& word, int given_place) const {
  // The needed letters are trimmed as one text, so blanks and control
  // characters at either end of them need no tile.
  auto needed = [&](size_t i) {
    return places_[i] != given_place &&
           static_cast<unsigned char>(word[static_cast<size_t>(places_[i])]) > 32;
  };
  size_t first = 0;
  size_t last = places_.size();
  while (first < last && !needed(first)) ++first;
  while (last > first && !needed(last - 1)) --last;

  std::array<int, 256> taken{};
  int blanks = blanks_;
  std::string marked = word;
  for (size_t i = first; i < last; ++i) {
    const int place = places_[i];
    if (place == given_place) continue;
    char& letter = marked[static_cast<size_t>(place)];
    if (taken[Code(letter)] < rack_counts_[Code(letter)]) {
      ++taken[Code(letter)];
    } else if (blanks > 0) {
      --blanks;
      letter = LowerChar(letter);
    } else {
      return false;
    }
  }
  word = std::move(marked);
  return true;
}

std::optional<TokenShape> PatternFit::Shape() const {
  if (pattern_.empty() || pattern_.size() > TokenShape::kMaxLength ||
      pattern_.find('*') != std::string::npos)
    return std::nullopt;
  TokenShape shape;
  shape.length = pattern_.size();
  for (size_t place = 0; place < pattern_.size() && shape.letter_count < TokenShape::kMaxLetters;
       ++place) {
    if (IsWildChar(pattern_[place])) continue;
    shape.letters[shape.letter_count] = pattern_[place];
    shape.places[shape.letter_count] = place;
    ++shape.letter_count;
  }
  return shape;
}

std::optional<std::string> PatternFit::ListedOfLength(std::string_view token) const {
  if (!Matches(token)) return std::nullopt;
  std::string word(token);
  if (!Supplies(word)) return std::nullopt;
  return word;
}

bool WordFitsPattern(std::string& word, std::string_view rack, std::string_view pattern) {
  return PatternFit(pattern, rack).Fits(word);
}

}  // namespace gw
