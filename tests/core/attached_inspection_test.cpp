#include "core/attached_inspection.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/dictionary.h"
#include "core/pattern_fit.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"
#include "core/text_scan.h"
#include "core/walk_tokens.h"
#include "tests/core/row_printer.h"

namespace gw {
namespace {

const std::vector<std::string> kFullRun = {"Checking combinations...", "Lookup... attached words",
                                           "Refining...", "Tickling... "};

std::vector<std::string> FullRunThen(const std::string& last) {
  std::vector<std::string> statuses = kFullRun;
  statuses.push_back(last);
  return statuses;
}

// ?AT across row 7 from column 3, with an O above the empty cell.
BoardModel HatBoard() {
  BoardModel board;
  board.SetCell(4, 7, "A");
  board.SetCell(5, 7, "T");
  board.SetCell(3, 6, "O");
  return board;
}
const Selection kHatSegment{3, 7, 5, 7};

struct AttachedCase {
  const char* name;
  std::vector<std::string> dict;
  std::string rack;
  std::vector<ResultRow> rows;
  std::vector<std::string> statuses;
};

TEST(AttachedInspection, SingleEmptyCell) {
  // HAT: H 4 on a double letter + A + T; OH down from the O: O + H 4 doubled.
  const AttachedCase cases[] = {
      {"only the main word whose letter completes a cross-word",
       {"CAT", "HAT", "OH"},
       "HC",
       {{"HAT", 10, 3, RowImage::kAcrossWord}, {"OH", 9, 2, RowImage::kDownWord}},
       FullRunThen("Found: 1 words ...")},
      {"a blank's letter is marked and scores 0 in both words",
       {"CAT", "HAT", "OH"},
       "#",
       {{"hAT", 2, 3, RowImage::kAcrossWord}, {"Oh", 1, 2, RowImage::kDownWord}},
       FullRunThen("Found: 1 words ...")},
      {"a candidate held twice lists its main word twice",
       {"HAT", "OH", "OH"},
       "H",
       {{"HAT", 10, 3, RowImage::kAcrossWord},
        {"OH", 9, 2, RowImage::kDownWord},
        {"HAT", 10, 3, RowImage::kAcrossWord},
        {"OH", 9, 2, RowImage::kDownWord}},
       FullRunThen("Found: 2 words ...")},
      {"no candidate completes a main word",
       {"CAT", "HAT", "OX"},
       "HCX",
       {},
       FullRunThen("Found: 0 words ...")},
      {"no main word", {"OH"}, "HC", {}, {"Checking combinations...", "No combinations found..."}},
      {"no candidate for a cross-word",
       {"CAT", "HAT"},
       "HC",
       {},
       {"Checking combinations...", "Lookup... attached words", "Refining...", "Empty!"}},
  };
  for (const AttachedCase& c : cases) {
    const Dictionary dict(c.dict);
    std::vector<std::string> shown;
    const InspectionRun run =
        InspectAttached(dict.Text(), HatBoard(), {kHatSegment, "?AT", Direction::kAcross, c.rack},
                        nullptr, [&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(run.rows, c.rows) << c.name;
    EXPECT_EQ(run.statuses, c.statuses) << c.name;
    EXPECT_EQ(shown, c.statuses) << c.name;
  }
}

class StopAtOnce : public EventPump {
 public:
  bool RunPending() override { return false; }
};

TEST(AttachedInspection, StopsWhenThePumpAsks) {
  const Dictionary dict({"CAT", "HAT", "OH"});
  StopAtOnce pump;
  const InspectionRun run = InspectAttached(dict.Text(), HatBoard(),
                                            {kHatSegment, "?AT", Direction::kAcross, "HC"}, &pump);
  EXPECT_TRUE(run.stopped);
  EXPECT_TRUE(run.rows.empty());
  EXPECT_EQ(run.statuses, kFullRun);
}

TEST(AttachedInspection, NoLetterTouchesTheSegment) {
  BoardModel board;
  board.SetCell(5, 7, "T");
  board.SetCell(6, 7, "O");  // in line with the segment, so no cross-word
  const Dictionary dict({"CAT", "HAT"});
  const InspectionRun run =
      InspectAttached(dict.Text(), board, {{3, 7, 5, 7}, "??T", Direction::kAcross, "HCA"});
  EXPECT_TRUE(run.rows.empty());
  EXPECT_EQ(run.statuses,
            (std::vector<std::string>{"Checking combinations...", "Lookup... attached words",
                                      "No attached words..."}));
}

// ??T across row 7 from column 3: O above the first cell, N below the second.
BoardModel TwoCrossBoard() {
  BoardModel board;
  board.SetCell(5, 7, "T");
  board.SetCell(3, 6, "O");
  board.SetCell(4, 8, "N");
  return board;
}

TEST(AttachedInspection, RefinementKeepsCandidateOrderAndCounts) {
  const Dictionary dict({"HAT", "HIT", "OAT", "HOT", "EAT", "OE", "OH", "ON", "IN", "AN", "OH"});
  const InspectionRun run = InspectAttached(dict.Text(), TwoCrossBoard(),
                                            {{3, 7, 5, 7}, "??T", Direction::kAcross, "AEHIOON"});
  // O? gives e, h, n, h: EAT, then HAT HIT HOT twice. ?N gives o, i, a, each
  // taking its survivors in that order.
  std::vector<std::string> words;
  for (const ResultRow& row : run.rows)
    if (row.image == RowImage::kAcrossWord) words.push_back(row.word);
  EXPECT_EQ(words, (std::vector<std::string>{"HOT", "HOT", "HIT", "HIT", "EAT", "HAT", "HAT"}));
  EXPECT_EQ(run.FinalStatus(), "Found: 7 words ...");
  // Each main word is followed by its cross-words, in place order.
  ASSERT_GE(run.rows.size(), 3u);
  EXPECT_EQ(run.rows[1], (ResultRow{"OH", 9, 2, RowImage::kDownWord}));
  EXPECT_EQ(run.rows[2], (ResultRow{"ON", 2, 2, RowImage::kDownWord}));
}

TEST(AttachedInspection, EachRowScoresItsOwnLetters) {
  // The first empty cell is a double letter square; the same letter at both
  // places, a blank's letter and a repeated word each score where they lie.
  struct Listed {
    std::string word;
    int points;
    std::string first_cross;
    int first_points;
    std::string second_cross;
    int second_points;
  };
  const Listed listed[] = {
      {"HOT", 10, "OH", 9, "ON", 2}, {"OOT", 4, "OO", 3, "ON", 2},  {"EHT", 7, "OE", 3, "HN", 5},
      {"hOT", 2, "Oh", 1, "ON", 2},  {"HOT", 10, "OH", 9, "ON", 2},
  };
  std::vector<std::string> main_list;
  std::vector<ResultRow> rows;
  for (const Listed& l : listed) {
    main_list.push_back(l.word);
    rows.push_back({l.word, l.points, 3, RowImage::kAcrossWord});
    rows.push_back({l.first_cross, l.first_points, 2, RowImage::kDownWord});
    rows.push_back({l.second_cross, l.second_points, 2, RowImage::kDownWord});
  }
  EXPECT_EQ(AddAttachedResults(TwoCrossBoard(), main_list, "??T", Direction::kAcross, {3, 7, 5, 7}),
            rows);
}

TEST(AttachedInspection, MainWordDownGetsCrossWordsAcross) {
  BoardModel board;
  board.SetCell(7, 8, "A");
  board.SetCell(6, 7, "O");
  const Dictionary dict({"HA", "OH"});
  // ?A down column 7 from row 7; the O left of the empty cell makes O? across.
  const InspectionRun run =
      InspectAttached(dict.Text(), board, {{7, 7, 7, 8}, "?A", Direction::kDown, "H"});
  EXPECT_EQ(run.rows, (std::vector<ResultRow>{{"HA", 5, 2, RowImage::kDownWord},
                                              {"OH", 5, 2, RowImage::kAcrossWord}}));
}

TEST(AttachedInspection, FilterByPattern) {
  const std::vector<std::string> main_list = {"CaT", "HAT", "hat", "COT"};
  struct Case {
    const char* name;
    std::string refined, rack;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"gaps left: words as listed", "?A?", "CHT", {"CaT", "HAT", "hat"}},
      {"gaps left: rack still applies", "?A?", "C", {}},
      {"complete: the pattern itself, once", "hAT", "", {"hAT"}},
      {"complete: not in the list", "BAT", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> filtered = {"KEPT"};
    PumpPacer pacer(nullptr);
    EXPECT_TRUE(FilterByPattern(main_list, c.refined, filtered, c.rack, pacer));
    std::vector<std::string> expected = {"KEPT"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(filtered, expected) << c.name;
  }
}

// Each grid entry holds the words of the walk that fit its own pattern, in
// walk order, whether the patterns are few (a scan for each) or many (one walk
// for all), on a list with quotes, case and a token too long to scan for.
TEST(AttachedInspection, CrossCandidatesAreEachPatternsOwnWords) {
  const Dictionary dict({"OH", "OX", "HO", "AH", "HA", "\"O H\"", "oh", "O\"H", "OHO", "AHA", "HOH",
                         "A", "O", std::string(70, 'O'), "OH"});
  const std::vector<std::string> patterns = {
      "O?", "?H", "?", "A?A", "?O?", "??", "H??", "?*", std::string(70, '?')};
  for (std::ptrdiff_t count = 1; count <= std::ssize(patterns); ++count) {
    const std::vector<std::string> some(patterns.begin(), patterns.begin() + count);
    for (const std::string rack : {"OHA", "#", "O#", ""}) {
      PumpPacer pacer(nullptr);
      TResultGrid grid;
      ASSERT_TRUE(CollectCrossCandidates(dict.Text(), some, rack, grid, pacer));
      ASSERT_EQ(grid.size(), some.size());
      for (size_t k = 0; k < some.size(); ++k) {
        const PatternFit fit(some[k], Trimmed(rack));
        std::vector<std::string> own;
        ForEachWalkToken(dict.Text(), [&](std::string_view token) {
          std::optional<std::string> word = fit.Listed(token);
          if (word && !fit.Places().empty()) own.push_back(*word);
          return true;
        });
        EXPECT_EQ(grid[k], own) << count << " patterns, " << some[k] << " with " << rack;
      }
    }
  }
}

}  // namespace
}  // namespace gw
