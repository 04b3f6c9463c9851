// The rack search over the shipped dictionary, as the window and the CLI run it.
#include <benchmark/benchmark.h>

#include "core/dictionary.h"
#include "core/dictionary_text.h"
#include "core/rack_search.h"

namespace {

const gw::Dictionary& Shipped() {
  static const gw::Dictionary dict = *gw::Dictionary::Load(GRIDWRIGHT_DICT);
  return dict;
}

void BM_RackSearch(benchmark::State& state, const char* rack, gw::RackMode mode) {
  const std::string& text = Shipped().Text();
  size_t rows = 0;
  for (auto _ : state) {
    std::optional<gw::RackSearchResult> result = gw::RackSearch(text, rack, mode);
    rows = result->rows.size();
    benchmark::DoNotOptimize(result->rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(BM_RackSearch, AEINRST, "AEINRST", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackSearch, QUIZJAX, "QUIZJAX", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackSearch, AEINRS_one_blank, "AEINRS#", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackSearch, RETIN_two_blanks, "RETIN##", gw::RackMode::kOutOfRack)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RackSearch, E_all_letters, "E", gw::RackMode::kAllLetters)
    ->Unit(benchmark::kMillisecond);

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
