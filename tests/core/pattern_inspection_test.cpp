/*
 * Checks how dictionary words are matched against a board segment's pattern and a rack, how
 * matches become scored result rows with start and finish statuses, and how a run is cut short
 * when its event pump asks to stop.
 */
#include "core/pattern_inspection.h"

#include <gtest/gtest.h>

#include "core/dictionary.h"
#include "core/scoring.h"
#include "tests/core/row_printer.h"

namespace gw {
namespace {

const Dictionary& SmallDictionary() {
  static const Dictionary dict({"BAT", "CAT", "TAT", "AT", "CATS", "EEL", "CAT"});
  return dict;
}

TEST(PatternInspection, CollectPatternWords) {
  struct Case {
    std::string pattern, rack;
    std::vector<std::string> expected;
  };
  // A blank's letter comes back lower case, spaces around the rack still match, and an already
  // filled pattern finds nothing.
  const Case cases[] = {
      {"??T", "CAB", {"BAT", "CAT", "CAT"}},
      {"??T", " C# ", {"CaT", "CaT"}},
      {"??L", "E#", {"EeL"}},
      {"?AT?", "CS", {"CATS"}},
      {"CAT", "CAT", {}},
      {"??T", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words;
    // With no pump every case is expected to finish and return true.
    PumpPacer pacer(nullptr);
    EXPECT_TRUE(CollectPatternWords(SmallDictionary().Text(), c.pattern, c.rack, words, pacer));
    EXPECT_EQ(words, c.expected) << c.pattern << " " << c.rack;
  }
}

TEST(PatternInspection, RowsAndStatuses) {
  BoardModel board;
  board.SetCell(2, 7, "T");
  // ??T on row 7 from column 0: (C 3 + a 0 + placed T 1) x the triple word.
  std::vector<std::string> shown;
  // The callback is handed each status as it is produced; the check below requires the same texts
  // in the same order.
  const InspectionRun run = InspectPattern(SmallDictionary().Text(), board,
                                           {{0, 7, 2, 7}, "??T", Direction::kAcross, "C#"}, nullptr,
                                           [&](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(run.rows, (std::vector<ResultRow>{{"CaT", 12, 3, RowImage::kWord},
                                              {"CaT", 12, 3, RowImage::kWord}}));
  EXPECT_EQ(run.statuses,
            (std::vector<std::string>{"Start pattern matching...", "Finished: 2 found..."}));
  EXPECT_EQ(shown, run.statuses);
  EXPECT_FALSE(run.stopped);

  const InspectionRun down = InspectPattern(SmallDictionary().Text(), board,
                                            {{2, 5, 2, 7}, "??T", Direction::kDown, "CAB"});
  // Rows follow dictionary order, so BAT comes before CAT.
  EXPECT_EQ(down.rows.front(), (ResultRow{"BAT", 6, 3, RowImage::kWord}));
}

TEST(PatternInspection, FilledSegmentFindsNothing) {
  BoardModel board;
  const InspectionRun run = InspectPattern(SmallDictionary().Text(), board,
                                           {{0, 0, 2, 0}, "CAT", Direction::kAcross, "CAT"});
  EXPECT_TRUE(run.rows.empty());
  EXPECT_EQ(run.FinalStatus(), "Finished: 0 found...");
}

class StopAtOnce : public EventPump {
 public:
  // Asking to stop on the very first call makes any stop visible after one call.
  bool RunPending() override {
    ++calls;
    return false;
  }
  int calls = 0;
};

TEST(PatternInspection, StopsWhenThePumpAsks) {
  std::vector<std::string> many(1000, "CAT");
  const Dictionary dict(many);
  StopAtOnce pump;
  // A zero interval has the pacer consult the pump at once.
  PumpPacer pacer(&pump, std::chrono::microseconds(0));
  std::vector<std::string> words;
  EXPECT_FALSE(CollectPatternWords(dict.Text(), "??T", "CA", words, pacer));
  EXPECT_EQ(pump.calls, 1);
  // The stop leaves fewer words than the thousand matches.
  EXPECT_LT(words.size(), many.size());
}

}  // namespace
}  // namespace gw
