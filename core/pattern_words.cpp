/*
 * Answers the inspections' word requests by walking a dictionary text. Collect forwards to the
 * pattern search and CollectEach to the cross-candidate search, both over the stored text.
 */
#include "core/pattern_words.h"

#include "core/attached_inspection.h"
#include "core/pattern_inspection.h"

namespace gw {

bool WalkedWords::Collect(std::string_view pattern, std::string_view rack,
                          std::vector<std::string>& list, PumpPacer& pacer,
                          size_t max_words) const {
  return CollectPatternWords(text_, pattern, rack, list, pacer, max_words);
}

bool WalkedWords::CollectEach(const std::vector<std::string>& patterns, std::string_view rack,
                              std::vector<std::vector<std::string>>& grid, PumpPacer& pacer) const {
  return CollectCrossCandidates(text_, patterns, rack, grid, pacer);
}

}  // namespace gw
