#pragma once
// Where the inspections take their words from: the dictionary walk itself, or
// an index of the same walk's tokens. Every source gives the same words in the
// same (dictionary) order, so an inspection's rows do not depend on it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_pump.h"

namespace gw {

class PatternWords {
 public:
  virtual ~PatternWords() = default;

  // Appends, in dictionary order, every word that fits pattern with letters from
  // the trimmed rack, with its blank marks, until the list holds more than
  // max_words; nothing when the pattern has no "?". False when the pump stopped it.
  virtual bool Collect(std::string_view pattern, std::string_view rack,
                       std::vector<std::string>& list, PumpPacer& pacer,
                       size_t max_words) const = 0;

  // Entry k of grid (emptied first) gets what Collect gives for patterns[k].
  // False when the pump stopped it.
  virtual bool CollectEach(const std::vector<std::string>& patterns, std::string_view rack,
                           std::vector<std::vector<std::string>>& grid, PumpPacer& pacer) const = 0;
};

// The words of the dictionary walk over a text; one walk serves all patterns of CollectEach.
class WalkedWords final : public PatternWords {
 public:
  // The text must outlive the source.
  explicit WalkedWords(std::string_view dictionary_text) : text_(dictionary_text) {}

  bool Collect(std::string_view pattern, std::string_view rack, std::vector<std::string>& list,
               PumpPacer& pacer, size_t max_words) const override;
  bool CollectEach(const std::vector<std::string>& patterns, std::string_view rack,
                   std::vector<std::vector<std::string>>& grid, PumpPacer& pacer) const override;

 private:
  std::string_view text_;
};

}  // namespace gw
