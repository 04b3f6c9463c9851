// Every search stops past its row limit and says so, so that duplicate lines or
// "?" cells cannot multiply the rows until memory runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attached_inspection.h"
#include "core/dictionary.h"
#include "core/pattern_inspection.h"
#include "core/rack_search.h"
#include "core/scoring.h"

namespace gw {
namespace {

// ??T across row 7 from column 3: O above the first cell, N below the second.
BoardModel TwoCrossBoard() {
  BoardModel board;
  board.SetCell(5, 7, "T");
  board.SetCell(3, 6, "O");
  board.SetCell(4, 8, "N");
  return board;
}

// OH four times: every main word with H first is taken four times, so HAT and
// HOT give eight main words, each with two cross-words: 24 rows.
const std::vector<std::string> kRepeatedCrossWord = {"HAT", "HOT", "OH", "OH",
                                                     "OH",  "OH",  "AN", "ON"};

TEST(RowLimit, AttachedStopsAndSays) {
  const Dictionary dict(kRepeatedCrossWord);
  const struct {
    size_t max_rows;
    size_t rows;
    std::string status;
  } cases[] = {
      {24, 24, "Found: 8 words ..."},
      // Seven whole main words fit in 23 rows.
      {23, 21, std::string(kRowLimitText)},
      // The first place already holds eight main words: nothing is listed.
      {7, 0, std::string(kRowLimitText)},
      // More main words than the limit before any refinement.
      {1, 0, std::string(kRowLimitText)},
  };
  for (const auto& c : cases) {
    InspectRequest request{{3, 7, 5, 7}, "??T", Direction::kAcross, "AEHIOON"};
    request.max_rows = c.max_rows;
    const InspectionRun run = InspectAttached(dict.Text(), TwoCrossBoard(), request);
    EXPECT_EQ(run.rows.size(), c.rows) << c.max_rows;
    EXPECT_EQ(run.FinalStatus(), c.status) << c.max_rows;
  }
}

TEST(RowLimit, TheLimitIsFarAboveARealList) {
  EXPECT_EQ(InspectRequest{}.max_rows, kMaxResultRows);
  EXPECT_GE(kMaxResultRows, size_t{4'000'000});
  EXPECT_EQ(kRowLimitText, "Stopped: more than " + std::to_string(kMaxResultRows) + " rows.");
}

TEST(RowLimit, PatternInspectionKeepsTheFirstRows) {
  const Dictionary dict({"CAT", "COT", "CUT", "CAN"});
  InspectRequest request{{3, 7, 5, 7}, "C?T", Direction::kAcross, "AOU"};
  request.max_rows = 2;
  const InspectionRun run = InspectPattern(dict.Text(), BoardModel{}, request);
  ASSERT_EQ(run.rows.size(), 2u);
  EXPECT_EQ(run.rows[1].word, "COT");
  EXPECT_EQ(run.FinalStatus(), kRowLimitText);
  request.max_rows = 3;
  EXPECT_EQ(InspectPattern(dict.Text(), BoardModel{}, request).FinalStatus(),
            "Finished: 3 found...");
}

TEST(RowLimit, RackSearchKeepsTheFirstRows) {
  const Dictionary dict({"AT", "TA", "CAT", "ACT"});
  const auto limited = RackSearch(dict.Text(), "CAT", RackMode::kOutOfRack, nullptr, 3);
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->rows.size(), 3u);
  EXPECT_EQ(limited->status, kRowLimitText);
  EXPECT_EQ(RackSearch(dict.Text(), "CAT", RackMode::kOutOfRack, nullptr, 4)->status,
            "Found: 4 words...");
}

}  // namespace
}  // namespace gw
