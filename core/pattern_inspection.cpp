/*
 * Collects the dictionary words that fit a pattern and rack, then turns them into scored rows.
 * InspectPattern reports progress and asks a PatternWords source for up to one word past the row
 * limit. It uses that extra word to choose between the row-limit text and the finished count.
 */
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
                         std::string_view rack, std::vector<std::string>& list, PumpPacer& pacer,
                         size_t max_words) {
  const PatternFit fit(pattern, Trimmed(rack));
  if (fit.Places().empty()) return true;
  auto list_fitting = [&](std::string_view token) {
    // The list may grow to max_words + 1; that extra word is how InspectPattern learns the limit
    // was passed.
    if (list.size() > max_words) return false;
    if (std::optional<std::string> word = fit.ListedOfLength(token))
      list.push_back(std::move(*word));
    return true;
  };
  // A shaped walk hands over only tokens of the pattern's length, so ListedOfLength skips the
  // length test in Listed. A walk that returns false while the list is over max_words still yields
  // true, so false means only a pump stop.
  if (const std::optional<TokenShape> shape = fit.Shape())
    return ForEachShapedToken(dictionary_text, *shape, list_fitting,
                              [&] { return pacer.Step(); }) ||
           list.size() > max_words;
  return WalkTokens(
      dictionary_text,
      [&](std::string_view token) {
        if (list.size() > max_words) return;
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
  if (!source.Collect(request.pattern, request.rack, words, pacer, request.max_rows)) {
    run.stopped = true;
    return run;
  }
  if (words.size() > request.max_rows) {
    words.resize(request.max_rows);
    run.Show(std::string(kRowLimitText), on_status);
  } else {
    run.Show(FinishedText(words.size()), on_status);
  }
  const Cell start{request.selection.left, request.selection.top};
  run.rows = WordRows(words, board, start, request.direction, 0);
  return run;
}

}  // namespace gw
