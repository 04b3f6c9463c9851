// The refinement files main words by letter instead of filtering the whole main
// list once per candidate. These tests check it against the plain per-candidate
// filtering on boards from the broad word list and on odd inputs.
#include <gtest/gtest.h>

#include "core/attached_inspection.h"
#include "core/board_patterns.h"
#include "core/dictionary.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"

namespace gw {
namespace {

// The larger of the shipped lists, so that every case finds main words.
const Dictionary& Broad() {
  static const Dictionary dict = *Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data/broad.txt");
  return dict;
}

void Lay(BoardModel& board, int column, int row, Direction direction, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    board.SetCell(direction == Direction::kAcross ? column + step : column,
                  direction == Direction::kDown ? row + step : row, std::string(1, word[i]));
  }
}

// HORSE, BREAD, JOKE, FJORD, DOTING and GLAZE, each crossing another.
BoardModel MidGame() {
  BoardModel board;
  Lay(board, 3, 7, Direction::kAcross, "HORSE");
  Lay(board, 5, 6, Direction::kDown, "BREAD");
  Lay(board, 7, 4, Direction::kDown, "JOKE");
  Lay(board, 6, 4, Direction::kAcross, "FJORD");
  Lay(board, 10, 4, Direction::kDown, "DOTING");
  Lay(board, 10, 9, Direction::kAcross, "GLAZE");
  return board;
}

// Every candidate of a place filters the whole main list, and the survivors of
// all of them, in candidate order, are the next main list.
std::vector<std::string> ReferenceRefine(std::vector<std::string> main_list,
                                         const std::string& main_pattern, const CrossPlaces& places,
                                         const TResultGrid& candidates, const std::string& rack) {
  PumpPacer pacer(nullptr);
  for (size_t k = 0; k < places.grid.size(); ++k) {
    const size_t gap = places.patterns[k].find('?');
    std::vector<std::string> filtered;
    for (const std::string& candidate : candidates[k]) {
      std::string refined = main_pattern;
      refined[static_cast<size_t>(places.grid[k].place)] = candidate[gap];
      FilterByPattern(main_list, refined, filtered, rack, pacer);
    }
    main_list = filtered;
  }
  return main_list;
}

struct Setup {
  std::vector<std::string> main_list;
  CrossPlaces places;
  TResultGrid candidates;
};

Setup Prepare(const Dictionary& dict, const BoardModel& board, const Selection& selection,
              const std::string& rack) {
  const SegmentPattern segment = *SelectionToPattern(board, selection);
  Setup setup;
  PumpPacer pacer(nullptr);
  CollectPatternWords(dict.Text(), segment.pattern, rack, setup.main_list, pacer);
  setup.places = ReadCrossPlaces(board, selection, segment.pattern, segment.direction);
  CollectCrossCandidates(dict.Text(), setup.places.patterns, rack, setup.candidates, pacer);
  return setup;
}

void ExpectSameAsReference(const Dictionary& dict, const BoardModel& board,
                           const Selection& selection, const std::string& rack,
                           const std::string& name) {
  const std::string pattern = SelectionToPattern(board, selection)->pattern;
  const Setup setup = Prepare(dict, board, selection, rack);
  ASSERT_FALSE(setup.main_list.empty()) << name;
  ASSERT_FALSE(setup.places.grid.empty()) << name;
  std::vector<std::string> fast = setup.main_list;
  PumpPacer pacer(nullptr);
  ASSERT_TRUE(RefineMainList(fast, pattern, setup.places, setup.candidates, rack, pacer));
  EXPECT_EQ(fast, ReferenceRefine(setup.main_list, pattern, setup.places, setup.candidates, rack))
      << name;
}

TEST(RefinementReference, BroadList) {
  const BoardModel board = MidGame();
  struct Case {
    const char* name;
    Selection selection;
    std::string rack;
  };
  const Case cases[] = {
      {"row under HORSE, three cross-words", {0, 8, 6, 8}, "AEINRS#"},
      {"empty column beside DOTING", {11, 2, 11, 8}, "AEINRS#"},
      {"empty column beside DOTING, two blanks", {11, 2, 11, 8}, "ESTER##"},
      {"row under HORSE from column 2", {2, 8, 6, 8}, "AEINRS#"},
      {"row under HORSE to JOKE", {3, 8, 9, 8}, "AEINRS#"},
      {"one empty cell", {8, 4, 8, 5}, "HNSWXY"},
      {"column left of DOTING, from FJORD's R", {9, 4, 9, 8}, "EOAIST#"},
  };
  for (const Case& c : cases) ExpectSameAsReference(Broad(), board, c.selection, c.rack, c.name);
}

TEST(RefinementReference, DuplicatesAndWildcardLetters) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
  };
  // Repeated words keep their repeats; candidates whose letter is a wildcard
  // character are filtered one by one.
  const Case cases[] = {
      {"repeated words", {"CAT", "HAT", "CAT", "OH", "OC", "OH", "ON", "AN", "CAN", "HAN", "AN"}},
      {"wildcard letters",
       {"CAT", "HAT", "CAT", "OH", "O#", "O?", "O*", "OC", "OH", "XN", "AN", "A?"}},
  };
  BoardModel board;
  board.SetCell(5, 7, "T");
  board.SetCell(3, 6, "O");
  board.SetCell(4, 8, "N");
  BoardModel one_gap = board;
  one_gap.SetCell(4, 7, "A");
  for (const Case& c : cases) {
    const Dictionary dict(c.words);
    ExpectSameAsReference(dict, board, {3, 7, 5, 7}, "######",
                          std::string(c.name) + ", two cross places");
    ExpectSameAsReference(dict, one_gap, {3, 7, 5, 7}, "######",
                          std::string(c.name) + ", one cross place");
  }
}

}  // namespace
}  // namespace gw
