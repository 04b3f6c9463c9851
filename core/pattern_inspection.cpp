#include "core/pattern_inspection.h"

#include "core/dictionary.h"
#include "core/pattern_fit.h"
#include "core/text_scan.h"
#include "core/word_rows.h"

namespace gw {

std::string FinishedText(size_t count) {
  return "Finished: " + std::to_string(count) + " found...";
}

bool CollectPatternWords(std::string_view dictionary_text, std::string_view pattern,
                         std::string_view rack, std::vector<std::string>& list, PumpPacer& pacer) {
  const PatternFit fit(pattern, Trimmed(rack));
  if (fit.Places().empty()) return true;
  return WalkTokens(
      dictionary_text,
      [&](std::string_view token) {
        if (std::optional<std::string> word = fit.Listed(token)) list.push_back(std::move(*word));
      },
      pacer);
}

InspectionRun InspectPattern(std::string_view dictionary_text, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump,
                             const StatusFn& on_status) {
  return InspectPattern(WalkedWords(dictionary_text), board, request, pump, on_status);
}

InspectionRun InspectPattern(const PatternWords& source, const BoardModel& board,
                             const InspectRequest& request, EventPump* pump,
                             const StatusFn& on_status) {
  InspectionRun run;
  PumpPacer pacer(pump);
  run.Show(std::string(kStartPatternMatching), on_status);
  std::vector<std::string> words;
  if (!source.Collect(request.pattern, request.rack, words, pacer)) {
    run.stopped = true;
    return run;
  }
  run.Show(FinishedText(words.size()), on_status);
  const Cell start{request.selection.left, request.selection.top};
  run.rows = WordRows(words, board, start, request.direction, 0);
  return run;
}

}  // namespace gw
