// The board inspections with the shipped dictionary, each walking it (plain
// names) and asking its index (names ending in Indexed) on the same boards.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/shipped_dictionary.h"
#include "core/attached_inspection.h"
#include "core/board_file.h"
#include "core/indexed_search.h"
#include "core/inspect_commands.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"

namespace {

using gw::BoardModel;
using gw::Selection;
using gw::bench::Shipped;
using gw::bench::ShippedIndex;

// A board of bench/positions.
BoardModel Position(const char* name) {
  return *gw::ReadBoardFile(std::string(GRIDWRIGHT_POSITIONS) + "/" + name).board;
}

void Lay(BoardModel& board, int column, int row, gw::Direction direction, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    board.SetCell(direction == gw::Direction::kAcross ? column + step : column,
                  direction == gw::Direction::kDown ? row + step : row, std::string(1, word[i]));
  }
}

// HORSE, BREAD, JOKE, FJORD, DOTING and GLAZE, each crossing another.
BoardModel MidGame() {
  BoardModel board;
  Lay(board, 3, 7, gw::Direction::kAcross, "HORSE");
  Lay(board, 5, 6, gw::Direction::kDown, "BREAD");
  Lay(board, 7, 4, gw::Direction::kDown, "JOKE");
  Lay(board, 6, 4, gw::Direction::kAcross, "FJORD");
  Lay(board, 10, 4, gw::Direction::kDown, "DOTING");
  Lay(board, 10, 9, gw::Direction::kAcross, "GLAZE");
  return board;
}

// OATMEAL across row 7; the empty row under it touches a letter at every cell.
BoardModel LongWord() {
  BoardModel board;
  Lay(board, 4, 7, gw::Direction::kAcross, "OATMEAL");
  return board;
}

// ?T?E??? across row 7, columns 3-9.
BoardModel TeBoard() {
  BoardModel board;
  board.SetCell(4, 7, "T");
  board.SetCell(6, 7, "E");
  return board;
}

constexpr std::string_view kRack = "AEINRS#";

// One inspection run per iteration with the words of `source`, the rows it
// lists as a counter.
template <class Source, class Run>
void Inspect(benchmark::State& state, const Source& source, const BoardModel& board,
             const gw::InspectPlan& plan, Run run_inspection) {
  size_t rows = 0;
  for (auto _ : state) {
    gw::InspectionRun run = run_inspection(source, board, plan.request);
    rows = run.rows.size();
    benchmark::DoNotOptimize(run.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

const auto kPattern = [](const auto& source, const BoardModel& board,
                         const gw::InspectRequest& request) {
  return gw::InspectPattern(source, board, request);
};
const auto kAttached = [](const auto& source, const BoardModel& board,
                          const gw::InspectRequest& request) {
  return gw::InspectAttached(source, board, request);
};

std::string_view Walked() {
  return Shipped().Text();
}

void InspectWithRack(benchmark::State& state, const BoardModel& board, Selection selection) {
  Inspect(state, Walked(), board, gw::PlanInspectWithRack(board, selection, kRack), kPattern);
}
void InspectWithRackIndexed(benchmark::State& state, const BoardModel& board, Selection selection) {
  Inspect(state, ShippedIndex(), board, gw::PlanInspectWithRack(board, selection, kRack), kPattern);
}
void InspectPossibilities(benchmark::State& state, const BoardModel& board, Selection selection) {
  Inspect(state, Walked(), board, gw::PlanInspectPossibilities(board, selection, kRack), kPattern);
}
void InspectPossibilitiesIndexed(benchmark::State& state, const BoardModel& board,
                                 Selection selection) {
  Inspect(state, ShippedIndex(), board, gw::PlanInspectPossibilities(board, selection, kRack),
          kPattern);
}
void InspectAttached(benchmark::State& state, const BoardModel& board, Selection selection,
                     std::string_view rack) {
  Inspect(state, Walked(), board, gw::PlanInspectAttached(board, selection, rack), kAttached);
}
void InspectAttachedIndexed(benchmark::State& state, const BoardModel& board, Selection selection,
                            std::string_view rack) {
  Inspect(state, ShippedIndex(), board, gw::PlanInspectAttached(board, selection, rack), kAttached);
}

// ?A????G: row 9 from column 4 to the G of GLAZE; seven cells of an empty board.
#define GRIDWRIGHT_WITH_RACK_CASES(bm)                                                          \
  BENCHMARK_CAPTURE(bm, seven_cells, MidGame(), Selection{4, 9, 10, 9})                         \
      ->Unit(benchmark::kMillisecond);                                                          \
  BENCHMARK_CAPTURE(bm, empty_board_seven_cells, Position("empty.gam"), Selection{4, 7, 10, 7}) \
      ->Unit(benchmark::kMillisecond)
GRIDWRIGHT_WITH_RACK_CASES(InspectWithRack);
GRIDWRIGHT_WITH_RACK_CASES(InspectWithRackIndexed);

#define GRIDWRIGHT_POSSIBILITIES_CASES(bm)                                 \
  BENCHMARK_CAPTURE(bm, T_E_seven_cells, TeBoard(), Selection{3, 7, 9, 7}) \
      ->Unit(benchmark::kMillisecond)
GRIDWRIGHT_POSSIBILITIES_CASES(InspectPossibilities);
GRIDWRIGHT_POSSIBILITIES_CASES(InspectPossibilitiesIndexed);

// Segments of the shared positions where the search lists words: four cells
// under HORSE (midgame), four on row 7 of the dense position, four down
// column 11 of the open one above TAXI's I, seven cells of the last two; then
// every cell under a seven-letter word with a rack of blanks.
#define GRIDWRIGHT_ATTACHED_CASES(bm)                                                              \
  BENCHMARK_CAPTURE(bm, midgame_four_cells, Position("midgame.gam"), Selection{1, 8, 4, 8}, kRack) \
      ->Unit(benchmark::kMillisecond);                                                             \
  BENCHMARK_CAPTURE(bm, dense_four_cells, Position("dense.gam"), Selection{3, 7, 6, 7}, kRack)     \
      ->Unit(benchmark::kMillisecond);                                                             \
  BENCHMARK_CAPTURE(bm, open_four_cells, Position("open.gam"), Selection{11, 4, 11, 7}, kRack)     \
      ->Unit(benchmark::kMillisecond);                                                             \
  BENCHMARK_CAPTURE(bm, dense_seven_cells, Position("dense.gam"), Selection{1, 7, 7, 7}, kRack)    \
      ->Unit(benchmark::kMillisecond);                                                             \
  BENCHMARK_CAPTURE(bm, open_seven_cells, Position("open.gam"), Selection{11, 4, 11, 10}, kRack)   \
      ->Unit(benchmark::kMillisecond);                                                             \
  BENCHMARK_CAPTURE(bm, under_long_word_all_blanks, LongWord(), Selection{4, 8, 10, 8}, "#######") \
      ->Unit(benchmark::kMillisecond)
GRIDWRIGHT_ATTACHED_CASES(InspectAttached);
GRIDWRIGHT_ATTACHED_CASES(InspectAttachedIndexed);

// The refinement stage alone on the worst case above: every 7-letter word is a
// main word and every place has a dozen candidates.
struct RefineSetup {
  std::string pattern;
  std::vector<std::string> main_list;
  gw::CrossPlaces places;
  gw::TResultGrid candidates;
};

RefineSetup PrepareRefine(std::string_view rack) {
  const BoardModel board = LongWord();
  const Selection selection{4, 8, 10, 8};
  RefineSetup setup;
  setup.pattern = "???????";
  gw::PumpPacer pacer(nullptr);
  gw::CollectPatternWords(Walked(), setup.pattern, rack, setup.main_list, pacer);
  setup.places = gw::ReadCrossPlaces(board, selection, setup.pattern, gw::Direction::kAcross);
  gw::CollectCrossCandidates(Walked(), setup.places.patterns, rack, setup.candidates, pacer);
  return setup;
}

void BM_RefineAllBlanks(benchmark::State& state) {
  const RefineSetup setup = PrepareRefine("#######");
  for (auto _ : state) {
    std::vector<std::string> main_list = setup.main_list;
    gw::PumpPacer pacer(nullptr);
    gw::RefineMainList(main_list, setup.pattern, setup.places, setup.candidates, "#######", pacer);
    benchmark::DoNotOptimize(main_list.data());
  }
  state.counters["main_words"] = static_cast<double>(setup.main_list.size());
}
BENCHMARK(BM_RefineAllBlanks)->Unit(benchmark::kMillisecond);

// The same stage as one FilterByPattern pass over the main list per candidate.
void BM_RefineAllBlanksPerCandidate(benchmark::State& state) {
  const RefineSetup setup = PrepareRefine("#######");
  for (auto _ : state) {
    std::vector<std::string> main_list = setup.main_list;
    gw::PumpPacer pacer(nullptr);
    for (size_t k = 0; k < setup.places.grid.size(); ++k) {
      std::vector<std::string> filtered;
      const size_t gap = setup.places.patterns[k].find('?');
      for (const std::string& candidate : setup.candidates[k]) {
        std::string refined = setup.pattern;
        refined[static_cast<size_t>(setup.places.grid[k].place)] = candidate[gap];
        gw::FilterByPattern(main_list, refined, filtered, "#######", pacer);
      }
      main_list = std::move(filtered);
    }
    benchmark::DoNotOptimize(main_list.data());
  }
}
BENCHMARK(BM_RefineAllBlanksPerCandidate)->Unit(benchmark::kMillisecond);

}  // namespace
