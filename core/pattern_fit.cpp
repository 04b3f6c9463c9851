#include "core/pattern_fit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/text_scan.h"

namespace gw {
namespace {

size_t Code(char c) {
  return static_cast<unsigned char>(c);
}

}  // namespace

PatternFit::PatternFit(std::string_view pattern, std::string_view rack) : pattern_(pattern) {
  plain_ = pattern_.find('*') == std::string::npos;
  for (size_t i = 0; i < pattern_.size(); ++i) {
    if (pattern_[i] == '?')
      places_.push_back(static_cast<int>(i));
    else if (IsWildChar(pattern_[i]))
      plain_ = false;
    else
      letters_.push_back(i);
  }
  slot_counts_.assign(1, 0);
  for (char c : rack) {
    std::uint16_t& slot = slots_[Code(c)];
    if (slot == 0) {
      slot = static_cast<std::uint16_t>(slot_counts_.size());
      slot_counts_.push_back(0);
    }
    ++slot_counts_[slot];
  }
  blanks_ = static_cast<int>(std::count(rack.begin(), rack.end(), '#'));
}

bool PatternFit::Matches(std::string_view word) const {
  if (word.size() != pattern_.size()) return false;
  if (!plain_) return WildMatch(word, pattern_);
  // Of the same length, "?" takes any character and every other one only itself.
  return std::all_of(letters_.begin(), letters_.end(),
                     [&](size_t place) { return word[place] == pattern_[place]; });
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

  // Copies taken of each of the rack's characters, by slot; slot 0, for every
  // character the rack lacks, never has a copy to take. A rack of few
  // characters, as racks are, needs no allocation.
  constexpr size_t kFewSlots = 16;
  std::array<int, kFewSlots> few_taken{};
  std::vector<int> many_taken;
  int* taken = few_taken.data();
  if (slot_counts_.size() > kFewSlots) {
    many_taken.assign(slot_counts_.size(), 0);
    taken = many_taken.data();
  }
  // Each place's letter takes a tile while the rack has a copy left, else a
  // blank. The places blanks supply are marked once the word is known to fit,
  // so a word that does not fit stays as it is.
  constexpr int kNearPlaces = 64;
  std::uint64_t near_marks = 0;  // a bit for each marked place below kNearPlaces
  std::vector<int> far_marks;
  int blanks = blanks_;
  for (size_t i = first; i < last; ++i) {
    const int place = places_[i];
    if (place == given_place) continue;
    const size_t slot = slots_[Code(word[static_cast<size_t>(place)])];
    if (taken[slot] < slot_counts_[slot]) {
      ++taken[slot];
    } else if (blanks > 0) {
      --blanks;
      if (place < kNearPlaces)
        near_marks |= std::uint64_t{1} << place;
      else
        far_marks.push_back(place);
    } else {
      return false;
    }
  }
  for (; near_marks != 0; near_marks &= near_marks - 1) {
    char& letter = word[static_cast<size_t>(std::countr_zero(near_marks))];
    letter = LowerChar(letter);
  }
  for (int place : far_marks) {
    char& letter = word[static_cast<size_t>(place)];
    letter = LowerChar(letter);
  }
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
