#pragma once
// The searches answered from a SearchIndex: the rack search and the three
// inspections give exactly the rows and texts of their dictionary walks over
// the text the index was built from, only sooner. A window builds the index
// once per dictionary (in the background) and asks it by const reference.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_pump.h"
#include "core/inspection_run.h"
#include "core/pattern_words.h"
#include "core/rack_search.h"
#include "core/search_index.h"

namespace gw {

// The words of an index, as the walk over its text would give them: the index
// names the candidates, each still decided by the pattern fit.
class IndexedWords final : public PatternWords {
 public:
  // The index must outlive the source.
  explicit IndexedWords(const SearchIndex& index) : index_(index) {}

  bool Collect(std::string_view pattern, std::string_view rack, std::vector<std::string>& list,
               PumpPacer& pacer, size_t max_words) const override;
  bool CollectEach(const std::vector<std::string>& patterns, std::string_view rack,
                   std::vector<std::vector<std::string>>& grid, PumpPacer& pacer) const override;

 private:
  const SearchIndex& index_;
};

// CollectRackWords over the index's text: the same words in the same order,
// until more than max_words are found.
std::vector<std::string> CollectRackWords(const SearchIndex& index, std::string_view rack,
                                          int length_limit, RackMode mode,
                                          EventPump* pump = nullptr,
                                          size_t max_words = kMaxResultRows);

// RackSearch over the index's text: the same rows and count text.
std::optional<RackSearchResult> RackSearch(const SearchIndex& index, std::string_view rack,
                                           RackMode mode, EventPump* pump = nullptr,
                                           size_t max_rows = kMaxResultRows);

// InspectPattern over the index's text ("Inspect with Rack", "Inspect Possibilities").
InspectionRun InspectPattern(const SearchIndex& index, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump = nullptr,
                             const StatusFn& on_status = {});

// InspectAttached over the index's text.
InspectionRun InspectAttached(const SearchIndex& index, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump = nullptr,
                              const StatusFn& on_status = {});

}  // namespace gw
