/*
 * Implements the rack test and the rack search built on it. A RackTest is prepared once from the
 * rack. Each token of WalkTokens goes through Fits and, when it passes, through Listed. The
 * collected words become rows through WordRows with no board. Fits and Listed change counts_
 * during a call and restore it before returning, so one object serves one call at a time.
 */
#include "core/rack_search.h"

#include "core/board_model.h"
#include "core/dictionary.h"
#include "core/scoring.h"
#include "core/text_scan.h"
#include "core/word_rows.h"

namespace gw {

RackTest::RackTest(std::string_view rack, int length_limit, RackMode mode)
    : mode_(mode),
      length_limit_(length_limit),
      rack_length_(static_cast<int>(rack.size())),
      rack_size_(rack.size()) {
  for (char ch : rack)
    if (ch == kBlank) ++blanks_;
  // Out of the rack, counts_ holds the rack's own copies with blanks left out. In mode 1, counts_
  // stays zero and sought_ gets each distinct rack character, '#' included, in character-code
  // order.
  if (mode_ != RackMode::kAllLetters) {
    for (char ch : rack)
      if (ch != kBlank) ++counts_[Slot(ch)];
    return;
  }
  std::array<int, 256> rack_counts{};
  for (char ch : rack) ++rack_counts[Slot(ch)];
  for (size_t ch = 0; ch < rack_counts.size(); ++ch)
    if (rack_counts[ch] > 0) sought_.emplace_back(static_cast<unsigned char>(ch), rack_counts[ch]);
}

bool RackTest::FitsAnyLength(std::string_view word) {
  switch (mode_) {
    case RackMode::kAllLetters:
      return FitsAllLetters(word);
    case RackMode::kOutOfRack:
    case RackMode::kAtLeastLimit:
    case RackMode::kAtMostLimit:
    case RackMode::kExactlyLimit:
      return PassesLengthRule(word) && FitsOutOfRack(word);
    default:
      return false;
  }
}

bool RackTest::PassesLengthRule(std::string_view word) const {
  const auto length = static_cast<int>(word.size());
  // Every letter takes a tile, so a word longer than the rack never fits.
  if (length > rack_length_) return false;
  switch (mode_) {
    case RackMode::kAtLeastLimit:
      return length >= length_limit_;
    case RackMode::kAtMostLimit:
      return length <= length_limit_;
    case RackMode::kExactlyLimit:
      return length == length_limit_;
    default:
      return true;
  }
}

bool RackTest::FitsOutOfRack(std::string_view word) {
  // A count below zero means the letter's own copies are used up and a blank
  // supplies it; the word fails at the first letter no blank is left for.
  int blanks_left = blanks_;
  size_t taken = 0;
  while (taken < word.size() && blanks_left >= 0)
    if (--counts_[Slot(word[taken++])] < 0) --blanks_left;
  // Only the letters counted down are restored, which puts counts_ back to what the constructor
  // set.
  for (size_t i = 0; i < taken; ++i) ++counts_[Slot(word[i])];
  return blanks_left >= 0;
}

bool RackTest::FitsAllLetters(std::string_view word) {
  for (char ch : word) ++counts_[Slot(ch)];
  int missing = 0;
  bool short_of_copies = false;
  // Example: rack "AA#" gives sought_ ('#',1),('A',2). For "BANANA", A is held 3 times, which is
  // enough, and '#' is never held, so missing is 1, within the one blank. For "BNN", missing is 2
  // for A plus 1 for '#', which is more than one blank, so it fails.
  for (const auto& [ch, needed] : sought_) {
    const int held = counts_[ch];
    if (held == 0)
      missing += needed;  // each copy takes a blank
    else if (needed > held)
      short_of_copies = true;  // a blank never tops up a held letter
  }
  // Zeroing only the word's characters returns counts_ to all zero for the next word.
  for (char ch : word) counts_[Slot(ch)] = 0;
  return !short_of_copies && missing <= blanks_;
}

std::string RackTest::Listed(std::string_view word) {
  std::string listed(word);
  if (mode_ == RackMode::kAllLetters) return listed;
  for (char& ch : listed)
    if (--counts_[Slot(ch)] < 0) ch = LowerChar(ch);
  for (char ch : word) ++counts_[Slot(ch)];
  return listed;
}

bool WordFitsRack(std::string_view word, std::string_view rack, int length_limit, RackMode mode) {
  // A fresh test per call suits a single word; a walk should use CollectRackWords, which prepares
  // one test for all tokens.
  RackTest test(rack, length_limit, mode);
  return test.Fits(word);
}

std::vector<std::string> CollectRackWords(std::string_view dictionary_text, std::string_view rack,
                                          int length_limit, RackMode mode, EventPump* pump,
                                          size_t max_words) {
  RackTest test(rack, length_limit, mode);
  std::vector<std::string> found;
  WalkTokens(
      dictionary_text,
      [&](std::string_view word) {
        // The size is checked before the push, so up to max_words + 1 words are kept. That extra
        // word lets RackSearchRows see that the limit was passed.
        if (test.Fits(word) && found.size() <= max_words) found.push_back(test.Listed(word));
      },
      pump);
  return found;
}

bool RackHoldsTiles(std::string_view rack) {
  return !Trimmed(rack).empty();
}

std::string RackFoundText(size_t count) {
  return "Found: " + std::to_string(count) + " words...";
}

std::optional<RackSearchResult> RackSearch(std::string_view dictionary_text, std::string_view rack,
                                           RackMode mode, EventPump* pump, size_t max_rows) {
  if (!RackHoldsTiles(rack)) return std::nullopt;
  return RackSearchRows(
      CollectRackWords(dictionary_text, rack, kRackLengthLimit, mode, pump, max_rows), rack,
      max_rows);
}

RackSearchResult RackSearchRows(std::vector<std::string> words, std::string_view rack,
                                size_t max_rows) {
  RackSearchResult result;
  result.status = RackFoundText(words.size());
  // The count text is replaced by kRowLimitText only when the list holds more than max_rows words.
  if (words.size() > max_rows) {
    words.resize(max_rows);
    result.status = kRowLimitText;
  }
  // An empty board, a default cell and kNoPosition leave scoring to letter values. The typed rack
  // length, with spaces and blanks counted, is passed for the whole-rack image.
  result.rows =
      WordRows(words, BoardModel{}, Cell{}, Direction::kNoPosition, static_cast<int>(rack.size()));
  return result;
}

}  // namespace gw
