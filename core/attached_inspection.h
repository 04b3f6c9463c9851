#pragma once
// The attached inspection: the words that fit a board segment with the rack and
// whose new letters also make valid cross-words with the board letters that
// touch them, each listed with its cross-words.
//
// Stages: collect the main words of the segment; read the cross-word pattern at
// each empty place that a board letter touches; collect the candidates of each
// cross pattern; keep the main words whose letter at every such place completes
// some candidate; write the rows.
#include <string>
#include <string_view>
#include <vector>

#include "core/board_patterns.h"
#include "core/event_pump.h"
#include "core/inspection_run.h"
#include "core/pattern_words.h"

namespace gw {

// Blinks while an attached inspection runs.
inline constexpr std::string_view kCheckingBlink = "Checking...";
// Progress texts, in the order a full run shows them.
inline constexpr std::string_view kCheckingCombinations = "Checking combinations...";
inline constexpr std::string_view kLookupAttached = "Lookup... attached words";
inline constexpr std::string_view kRefining = "Refining...";
inline constexpr std::string_view kTickling = "Tickling... ";
// The texts of the stages that end a run early.
inline constexpr std::string_view kNoCombinations = "No combinations found...";
inline constexpr std::string_view kNoAttachedWords = "No attached words...";
inline constexpr std::string_view kNoCandidates = "Empty!";
// "Found: N words ..."
std::string FoundWordsText(size_t count);

// One empty place of the main pattern that a board letter touches across the
// segment: the place (0-based), the main direction and where its cross-word starts.
struct CrossPlace {
  int place = 0;
  Direction direction = Direction::kAcross;
  Cell start;
  bool operator==(const CrossPlace&) const = default;
};
using TWordGrid = std::vector<CrossPlace>;

// Per cross place (same index), the dictionary words that fit its cross pattern
// with the rack, with their blank marks: the cross-word candidates.
using TResultGrid = std::vector<std::vector<std::string>>;

// The cross patterns of a main pattern and their places, same index.
struct CrossPlaces {
  std::vector<std::string> patterns;
  TWordGrid grid;
};

// The board cell under place (0-based) of a segment read from the selection's first cell.
Cell PlaceCell(const Selection& selection, Direction direction, int place);

// Every "?" place of the main pattern, in order, whose cross-word pattern is more
// than "?" alone.
CrossPlaces ReadCrossPlaces(const BoardModel& board, const Selection& selection,
                            std::string_view main_pattern, Direction direction);

// Fills the result grid in one dictionary walk: entry k gets the words that fit
// cross pattern k with the trimmed rack, marked, in dictionary order. False when
// the pump stopped it.
bool CollectCrossCandidates(std::string_view dictionary_text,
                            const std::vector<std::string>& cross_patterns, std::string_view rack,
                            TResultGrid& grid, PumpPacer& pacer);

// One filter pass for one candidate letter put into the main pattern. With "?"
// places left in refined_pattern: appends each main word (as listed) whose
// upper-cased form fits the upper-cased refined pattern with the trimmed rack.
// Without: appends refined_pattern itself once when the main list holds it,
// case ignored. False when the pump stopped it.
bool FilterByPattern(const std::vector<std::string>& main_list, std::string_view refined_pattern,
                     std::vector<std::string>& filtered, std::string_view rack, PumpPacer& pacer);

// Narrows main_list place by place: for cross place k, every candidate of k in
// order contributes the main words that its letter completes (FilterByPattern
// for each candidate), so a main word appears once per candidate it matches.
// Ends early, leaving more than max_words in main_list, once a place's list grows
// past max_words. False when the pump stopped it.
bool RefineMainList(std::vector<std::string>& main_list, std::string_view main_pattern,
                    const CrossPlaces& places, const TResultGrid& candidates, std::string_view rack,
                    PumpPacer& pacer, size_t max_words = kMaxResultRows);

// For each main word: its row (image 4 across, 5 down, scored from the
// selection's first cell), then a row for each cross-word it forms (the other
// image, scored from the cross-word's first cell). Duplicates are kept.
std::vector<ResultRow> AddAttachedResults(const BoardModel& board,
                                          const std::vector<std::string>& main_list,
                                          std::string_view main_pattern, Direction direction,
                                          const Selection& selection);

// One whole run with its progress texts; a stage that finds nothing ends it with
// its own text and no rows. Past request.max_rows rows the run ends with
// kRowLimitText and the rows of the first main words, or none when the
// refinement itself outgrew the limit. The request's rack is used as given (the
// command upper-cases it).
InspectionRun InspectAttached(std::string_view dictionary_text, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump = nullptr,
                              const StatusFn& on_status = {});

// The same run with its main words and cross-word candidates taken from any source.
InspectionRun InspectAttached(const PatternWords& words, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump = nullptr,
                              const StatusFn& on_status = {});

}  // namespace gw
