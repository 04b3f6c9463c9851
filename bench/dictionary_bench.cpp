// Loading the shipped dictionary and walking it once.
#include <benchmark/benchmark.h>

#include "core/dictionary.h"

namespace {

// Loaded once on first use and shared by the walk and lookup benchmarks, so their timings leave
// out loading.
const gw::Dictionary& Shipped() {
  static const gw::Dictionary dict = *gw::Dictionary::Load(GRIDWRIGHT_DICT);
  return dict;
}

void BM_LoadDictionary(benchmark::State& state) {
  // Each iteration times a full load; using the text keeps the load from being optimised away.
  for (auto _ : state) {
    std::optional<gw::Dictionary> dict = gw::Dictionary::Load(GRIDWRIGHT_DICT);
    benchmark::DoNotOptimize(dict->Text().data());
  }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_WalkDictionary(benchmark::State& state) {
  const gw::Dictionary& dict = Shipped();
  for (auto _ : state) {
    // Summing the word lengths gives the walk a result that cannot be optimised away.
    size_t words = 0;
    dict.Walk([&](std::string_view word) { words += word.size(); });
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_WalkDictionary)->Unit(benchmark::kMillisecond);

void BM_LookupLastWord(benchmark::State& state) {
  const gw::Dictionary& dict = Shipped();
  // Each iteration times one lookup of the same fixed word.
  for (auto _ : state) benchmark::DoNotOptimize(dict.LookupWord("ZZZS"));
}
BENCHMARK(BM_LookupLastWord)->Unit(benchmark::kMillisecond);

}  // namespace
