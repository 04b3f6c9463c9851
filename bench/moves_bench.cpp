// The move search on four fixed positions over the shipped dictionary, and the
// word graph it needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/board_file.h"
#include "core/dictionary.h"
#include "core/move_generator.h"
#include "core/word_graph.h"

namespace {

// Loaded on the first call and shared by every benchmark in this file; the static initializer runs
// only once.
const gw::Dictionary& Shipped() {
  static const gw::Dictionary dict = *gw::Dictionary::Load(GRIDWRIGHT_DICT);
  return dict;
}

// Built from Shipped() on the first call; the callers here fetch it before their timed loops, so
// no timed iteration pays for the build.
const gw::WordGraph& ShippedGraph() {
  static const gw::WordGraph graph = gw::WordGraph::FromDictionary(Shipped());
  return graph;
}

// Rereads bench/positions/<name>.gam on every call and turns its cells into tiles.
gw::BoardTiles Position(const std::string& name) {
  const gw::BoardFileRead read =
      gw::ReadBoardFile(std::string(GRIDWRIGHT_POSITIONS) + "/" + name + ".gam");
  return *gw::ReadBoardTiles(*read.board).tiles;
}

// Times the whole graph build on each iteration; the dictionary is fixed, so the sizes taken from
// the last build are the same as any other build's.
void BM_BuildWordGraph(benchmark::State& state) {
  const gw::Dictionary& dict = Shipped();
  std::size_t bytes = 0;
  std::size_t anagram_bytes = 0;
  for (auto _ : state) {
    gw::WordGraph graph = gw::WordGraph::FromDictionary(dict);
    bytes = graph.ArcBytes();
    anagram_bytes = graph.Anagrams().Bytes();
    // Using the root keeps the build from being optimized away.
    benchmark::DoNotOptimize(graph.Root());
  }
  state.counters["arc_bytes"] = static_cast<double>(bytes);
  state.counters["anagram_bytes"] = static_cast<double>(anagram_bytes);
}
BENCHMARK(BM_BuildWordGraph)->Unit(benchmark::kMillisecond);

// count 0: every move; otherwise the best `count`.
void BestMoves(benchmark::State& state, const std::string& position, const std::string& rack_text,
               std::size_t count) {
  // The graph, board and rack are ready before the loop, so only the search itself is timed.
  const gw::WordGraph& graph = ShippedGraph();
  const gw::BoardTiles board = Position(position);
  const gw::RackTiles rack = *gw::ReadRack(rack_text);
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<gw::Move> moves = count == 0 ? gw::FindMoves(graph, board, rack)
                                                   : gw::FindTopMoves(graph, board, rack, count);
    found = moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  // The move count of the last iteration, which is the same on every iteration for a fixed board
  // and rack.
  state.counters["moves"] = static_cast<double>(found);
  // kIsRate divides by the elapsed time, so 500 moves over 200 iterations in 2 s reports 50,000
  // moves/s. Only the full search gets this counter, because a top-N search caps how many moves it
  // returns.
  if (count == 0)
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(found) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// BM_BestMoves/<position>/<rack> and BM_BestMovesTop10/<position>/<rack>.
int RegisterBestMoves() {
  // "#" is a blank; the open position has its own list of racks.
  const std::vector<std::string> racks = {"AEINRST", "AEINRS#", "RETIN##", "QUIZJAX"};
  const std::vector<std::string> open_racks = {"RETINAS", "RETINA#", "RETIN##", "QUIZJAX"};
  // Four positions with four racks each, full and top-10, give 32 benchmarks.
  for (const char* position : {"empty", "midgame", "dense", "open"}) {
    for (const std::string& rack : std::string(position) == "open" ? open_racks : racks) {
      const std::string name = std::string(position) + "/" + rack;
      // The position, rack and count after BestMoves are passed to it on each run, and the const
      // char* position becomes its std::string parameter.
      benchmark::RegisterBenchmark(("BM_BestMoves/" + name).c_str(), BestMoves, position, rack,
                                   std::size_t{0})
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_BestMovesTop10/" + name).c_str(), BestMoves, position, rack,
                                   std::size_t{10})
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return 0;
}
// A namespace-scope initializer runs before main, so these benchmarks are registered before the
// benchmark runner starts.
const int kRegistered = RegisterBestMoves();

}  // namespace

namespace {

// The final sort alone, on the midgame AEINRST list shuffled, since the
// search finds moves in no useful order (copying the list is measured by
// BM_CopyMoves).
void BM_SortMoves(benchmark::State& state) {
  std::vector<gw::Move> found =
      gw::FindMoves(ShippedGraph(), Position("midgame"), *gw::ReadRack("AEINRST"));
  // The fixed seed 12 makes every run sort the same order.
  std::shuffle(found.begin(), found.end(), std::mt19937(12));
  for (auto _ : state) {
    // The copy is part of the timed loop; BM_CopyMoves times that copy alone so that it can be
    // subtracted.
    std::vector<gw::Move> moves = found;
    gw::SortMoves(moves);
    benchmark::DoNotOptimize(moves.data());
  }
}
BENCHMARK(BM_SortMoves)->Unit(benchmark::kMicrosecond);

// Times copying the same unsorted midgame AEINRST list that BM_SortMoves copies on each iteration.
void BM_CopyMoves(benchmark::State& state) {
  const std::vector<gw::Move> found =
      gw::FindMoves(ShippedGraph(), Position("midgame"), *gw::ReadRack("AEINRST"));
  for (auto _ : state) {
    std::vector<gw::Move> moves = found;
    benchmark::DoNotOptimize(moves.data());
  }
}
BENCHMARK(BM_CopyMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
