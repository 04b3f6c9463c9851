/*
 * Answers the pattern, rack and inspection searches from a SearchIndex. The index narrows the
 * tokens to candidates, and each candidate still goes through the same test the text walk applies.
 * The inspection entry points wrap the index in an IndexedWords and pass it to the generic
 * inspections. The pacer is stepped once per candidate, and a false step ends the search.
 */
#include "core/indexed_search.h"

#include <algorithm>
#include <limits>

#include "core/attached_inspection.h"
#include "core/pattern_fit.h"
#include "core/pattern_inspection.h"
#include "core/text_scan.h"

namespace gw {

bool IndexedWords::Collect(std::string_view pattern, std::string_view rack,
                           std::vector<std::string>& list, PumpPacer& pacer,
                           size_t max_words) const {
  const std::string_view tiles = Trimmed(rack);
  const PatternFit fit(pattern, tiles);
  // If no place lets the rack's tiles fit the pattern, no token can match, and the list is left as
  // it was.
  if (fit.Places().empty()) return true;
  const std::vector<SearchIndex::TokenId> candidates = index_.PatternCandidates(pattern, tiles);
  list.reserve(list.size() + std::min(candidates.size(), max_words));
  for (SearchIndex::TokenId id : candidates) {
    // The loop stops once the list holds more than max_words, so it can end one word past the
    // limit. That still counts as a finished collection and returns true.
    if (list.size() > max_words) break;
    // Most candidates fit, so each is written where it is kept, and taken back
    // when the rack cannot supply it.
    const std::string_view token = index_.Token(id);
    if (fit.Matches(token)) {
      list.emplace_back(token);
      if (!fit.Supplies(list.back())) list.pop_back();
    }
    // A false step means the pump asked to stop, so the caller gets false along with a partial
    // list.
    if (!pacer.Step()) return false;
  }
  return true;
}

bool IndexedWords::CollectEach(const std::vector<std::string>& patterns, std::string_view rack,
                               std::vector<std::vector<std::string>>& grid,
                               PumpPacer& pacer) const {
  // The grid is reset to one empty list per pattern. The first stopped pattern ends the whole
  // call, and the lists after it stay empty.
  grid.assign(patterns.size(), {});
  for (size_t k = 0; k < patterns.size(); ++k)
    if (!Collect(patterns[k], rack, grid[k], pacer, std::numeric_limits<size_t>::max()))
      return false;
  return true;
}

std::vector<std::string> CollectRackWords(const SearchIndex& index, std::string_view rack,
                                          int length_limit, RackMode mode, EventPump* pump,
                                          size_t max_words) {
  RackTest test(rack, length_limit, mode);
  PumpPacer pacer(pump);
  const std::vector<SearchIndex::TokenId> candidates = mode == RackMode::kAllLetters
                                                           ? std::vector<SearchIndex::TokenId>()
                                                           : index.OutOfRackCandidates(rack);
  std::vector<std::string> found;
  found.reserve(candidates.size());
  // Adds a fitting word in its listed form, then returns false once more than max_words are held
  // or the pacer stops. With max_words 2, for example, the walk ends right after the third fitting
  // word.
  auto decide = [&](SearchIndex::TokenId id) {
    const std::string_view word = index.Token(id);
    if (test.Fits(word)) found.push_back(test.Listed(word));
    return found.size() <= max_words && pacer.Step();
  };
  if (mode == RackMode::kAllLetters) {
    // Blanks stand in for missing letters here, so no token can be ruled out unseen.
    for (SearchIndex::TokenId id = 0; id < index.TokenCount(); ++id)
      if (!decide(id)) break;
  } else if (mode >= RackMode::kOutOfRack && mode <= RackMode::kExactlyLimit) {
    // Only the modes from kOutOfRack to kExactlyLimit scan the candidate list; any other mode
    // finds nothing.
    for (SearchIndex::TokenId id : candidates)
      if (!decide(id)) break;
  }
  return found;
}

std::optional<RackSearchResult> RackSearch(const SearchIndex& index, std::string_view rack,
                                           RackMode mode, EventPump* pump, size_t max_rows) {
  // A rack without tiles gives no result at all, which is distinct from a result with no rows.
  if (!RackHoldsTiles(rack)) return std::nullopt;
  return RackSearchRows(CollectRackWords(index, rack, kRackLengthLimit, mode, pump, max_rows), rack,
                        max_rows);
}

InspectionRun InspectPattern(const SearchIndex& index, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump,
                             const StatusFn& on_status) {
  // The IndexedWords lives only for this call and borrows the index for that long.
  return InspectPattern(IndexedWords(index), board, request, pump, on_status);
}

InspectionRun InspectAttached(const SearchIndex& index, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump,
                              const StatusFn& on_status) {
  return InspectAttached(IndexedWords(index), board, request, pump, on_status);
}

}  // namespace gw
