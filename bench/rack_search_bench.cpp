// The rack search over the shipped dictionary, as the window and the CLI run it.
#include <benchmark/benchmark.h>

#include "bench/shipped_dictionary.h"
#include "core/dictionary_text.h"
#include "core/indexed_search.h"
#include "core/rack_search.h"

namespace {

using gw::bench::Shipped;
using gw::bench::ShippedIndex;

// The whole search, walking the dictionary (source "walk") or asking its index.
template <class Source>
void RackSearchOn(benchmark::State& state, const Source& source, const char* rack,
                  gw::RackMode mode) {
  size_t rows = 0;
  for (auto _ : state) {
    std::optional<gw::RackSearchResult> result = gw::RackSearch(source, rack, mode);
    rows = result->rows.size();
    benchmark::DoNotOptimize(result->rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_RackSearch(benchmark::State& state, const char* rack, gw::RackMode mode) {
  RackSearchOn(state, std::string_view(Shipped().Text()), rack, mode);
}

void BM_RackSearchIndexed(benchmark::State& state, const char* rack, gw::RackMode mode) {
  RackSearchOn(state, ShippedIndex(), rack, mode);
}

// The same racks for both, so each pair compares in one run.
#define GRIDWRIGHT_RACK_CASES(bm)                                              \
  BENCHMARK_CAPTURE(bm, AEINRST, "AEINRST", gw::RackMode::kOutOfRack)          \
      ->Unit(benchmark::kMillisecond);                                         \
  BENCHMARK_CAPTURE(bm, QUIZJAX, "QUIZJAX", gw::RackMode::kOutOfRack)          \
      ->Unit(benchmark::kMillisecond);                                         \
  BENCHMARK_CAPTURE(bm, AEINRS_one_blank, "AEINRS#", gw::RackMode::kOutOfRack) \
      ->Unit(benchmark::kMillisecond);                                         \
  BENCHMARK_CAPTURE(bm, RETIN_two_blanks, "RETIN##", gw::RackMode::kOutOfRack) \
      ->Unit(benchmark::kMillisecond);                                         \
  BENCHMARK_CAPTURE(bm, E_all_letters, "E", gw::RackMode::kAllLetters)         \
      ->Unit(benchmark::kMillisecond)
GRIDWRIGHT_RACK_CASES(BM_RackSearch);
GRIDWRIGHT_RACK_CASES(BM_RackSearchIndexed);

// Building the index once, as the window does for each dictionary it loads.
void BM_BuildSearchIndex(benchmark::State& state) {
  for (auto _ : state) {
    gw::SearchIndex index = gw::SearchIndex::Build(Shipped().Text());
    benchmark::DoNotOptimize(index.TokenCount());
  }
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

// The per-word test alone, without the walk: every dictionary word handed over
// from the list of lines.
void BM_RackTestOnly(benchmark::State& state, const char* rack, gw::RackMode mode) {
  const gw::Dictionary& dict = Shipped();
  gw::RackTest test(rack, gw::kRackLengthLimit, mode);
  for (auto _ : state) {
    size_t found = 0;
    for (const std::string& word : dict.List()) found += test.Fits(word) ? 1u : 0u;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK_CAPTURE(BM_RackTestOnly, AEINRST, "AEINRST", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackTestOnly, RETIN_two_blanks, "RETIN##", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackTestOnly, E_all_letters, "E", gw::RackMode::kAllLetters)
    ->Unit(benchmark::kMillisecond);

// What the CLI reads before a walk: the file's bytes, ready to walk.
void BM_LoadWalkText(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<std::string> text = gw::LoadWalkText(GRIDWRIGHT_DICT);
    benchmark::DoNotOptimize(text->data());
  }
}
BENCHMARK(BM_LoadWalkText)->Unit(benchmark::kMillisecond);

}  // namespace
