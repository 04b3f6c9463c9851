// The board inspections on a mid-game board with the shipped dictionary.
#include <benchmark/benchmark.h>

#include "core/attached_inspection.h"
#include "core/dictionary.h"
#include "core/inspect_commands.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"

namespace {

using gw::BoardModel;
using gw::Selection;

const gw::Dictionary& Shipped() {
  static const gw::Dictionary dict = *gw::Dictionary::Load(GRIDWRIGHT_DICT);
  return dict;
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

constexpr std::string_view kRack = "AEINRS#";

void InspectWithRack(benchmark::State& state, const BoardModel& board, Selection selection) {
  const gw::InspectPlan plan = gw::PlanInspectWithRack(board, selection, kRack);
  for (auto _ : state) {
    gw::InspectionRun run = gw::InspectPattern(Shipped().Text(), board, plan.request);
    benchmark::DoNotOptimize(run.rows.data());
  }
}

void InspectAttached(benchmark::State& state, const BoardModel& board, Selection selection,
                     std::string_view rack) {
  const gw::InspectPlan plan = gw::PlanInspectAttached(board, selection, rack);
  size_t rows = 0;
  for (auto _ : state) {
    gw::InspectionRun run = gw::InspectAttached(Shipped().Text(), board, plan.request);
    rows = run.rows.size();
    benchmark::DoNotOptimize(run.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// ?A????G: row 9 from column 4 to the G of GLAZE.
BENCHMARK_CAPTURE(InspectWithRack, seven_cells, MidGame(), Selection{4, 9, 10, 9})
    ->Unit(benchmark::kMillisecond);
// Row 8 under HORSE, columns 0-6: cross-words under the H, the O and the S.
BENCHMARK_CAPTURE(InspectAttached, three_cross_words, MidGame(), Selection{0, 8, 6, 8}, kRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InspectAttached, under_long_word, LongWord(), Selection{4, 8, 10, 8}, kRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InspectAttached, under_long_word_all_blanks, LongWord(), Selection{4, 8, 10, 8},
                  "#######")
    ->Unit(benchmark::kMillisecond);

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
  gw::CollectPatternWords(Shipped().Text(), setup.pattern, rack, setup.main_list, pacer);
  setup.places = gw::ReadCrossPlaces(board, selection, setup.pattern, gw::Direction::kAcross);
  gw::CollectCrossCandidates(Shipped().Text(), setup.places.patterns, rack, setup.candidates,
                             pacer);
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
