#pragma once
// The pattern inspection: every dictionary word that fits a board segment with
// letters from the rack, scored where it would lie.
#include <string>
#include <string_view>
#include <vector>

#include "core/event_pump.h"
#include "core/inspection_run.h"
#include "core/pattern_words.h"

namespace gw {

// Blinks while a pattern inspection runs.
inline constexpr std::string_view kInspectingBlink = "Inspecting...";
inline constexpr std::string_view kStartPatternMatching = "Start pattern matching...";
// "Finished: N found..."
std::string FinishedText(size_t count);

// Appends to list, in dictionary order, every word of the walk over dictionary_text that fits
// pattern with letters from the trimmed rack, with its blank marks, until the list
// holds more than max_words. Adds nothing when the pattern has no "?". False when
// the pump stopped the walk.
bool CollectPatternWords(std::string_view dictionary_text, std::string_view pattern,
                         std::string_view rack, std::vector<std::string>& list, PumpPacer& pacer,
                         size_t max_words = kMaxResultRows);

// One whole inspection: the found words as rows scored from the selection's
// first cell in the request's direction (image 3 on every row), and the
// progress texts "Start pattern matching..." then "Finished: N found...", or
// kRowLimitText with the first request.max_rows rows.
InspectionRun InspectPattern(std::string_view dictionary_text, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump = nullptr,
                             const StatusFn& on_status = {});

// The same inspection with its words taken from any source.
InspectionRun InspectPattern(const PatternWords& words, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump = nullptr,
                             const StatusFn& on_status = {});

}  // namespace gw
