// Importing large game pages and reading board files. The page sizes run from
// 1 MiB to 16 MiB so the reported complexity shows whether the walks stay linear.
#include <benchmark/benchmark.h>

#include <string>

#include "core/board_file.h"
#include "core/page_import.h"

namespace {

std::string Square(int n, const char* tag) {
  const std::string source =
      n % 3 == 1 ? "/images/empty.gif"
                 : "/tiles/" + std::string(1, static_cast<char>('a' + n % 26)) + ".gif";
  return std::string("<td><") + tag + " src=\"" + source + "\" width=\"24\" height=\"24\"></td>\n";
}

// One table holding the board and then picture tags up to `bytes`.
std::string LongTablePage(size_t bytes) {
  std::string page = "<html><body><table class=\"board\">\n";
  for (int n = 0; page.size() < bytes; ++n) page += Square(n, "img");
  return page + "</table></body></html>\n";
}

// Layout tables up to `bytes`, then the tiles table of 225 image inputs.
std::string ManyTablesPage(size_t bytes) {
  std::string page = "<html><body>\n";
  while (page.size() < bytes)
    page +=
        "<table><tr><td><a href=\"/lobby\">Lobby</a> <img "
        "src=\"/img/menu.gif\"></td></tr></table>\n";
  page += "<table class=\"grid\">\n";
  for (int n = 0; n < 225; ++n) page += Square(n, "input");
  return page + "</table></body></html>\n";
}

// Text without any table up to `bytes`, then the board table.
std::string LongTextPage(size_t bytes) {
  std::string page = "<html><body>\n";
  while (page.size() < bytes)
    page += "<p>Chat: nice move, well played, <b>thanks</b> for the game!</p>\n";
  page += "<table>\n";
  for (int n = 0; n < 225; ++n) page += Square(n, "img");
  return page + "</table></body></html>\n";
}

void RunImport(benchmark::State& state, gw::PageKind kind, const std::string& page) {
  for (auto _ : state) {
    gw::BoardModel board;
    const gw::ImportOutcome outcome = gw::ImportBoardPage(kind, page, board);
    if (outcome.result != gw::ImportResult::kImported) state.SkipWithError("not imported");
    benchmark::DoNotOptimize(board);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
  state.SetComplexityN(static_cast<int64_t>(page.size()));
}

void BM_ImportLongTable(benchmark::State& state) {
  RunImport(state, gw::PageKind::kYd, LongTablePage(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_ImportLongTable)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ImportAfterManyTables(benchmark::State& state) {
  RunImport(state, gw::PageKind::kNth, ManyTablesPage(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_ImportAfterManyTables)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ImportAfterLongText(benchmark::State& state) {
  RunImport(state, gw::PageKind::kYd, LongTextPage(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_ImportAfterLongText)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SaveAndOpenBoard(benchmark::State& state) {
  gw::BoardModel board;
  for (int n = 0; n < 225; n += 2)
    board.SetCell(n % 15, n / 15, std::string(1, static_cast<char>('A' + n % 26)));
  for (auto _ : state) {
    const gw::BoardFileRead read = gw::ParseBoardFile(gw::BoardFileBytes(board), "board.gam");
    benchmark::DoNotOptimize(read.board);
  }
}
BENCHMARK(BM_SaveAndOpenBoard)->Unit(benchmark::kMicrosecond);

// The largest file a board may be: fifteen lines of one huge quoted cell each.
void BM_OpenLargestBoardFile(benchmark::State& state) {
  const std::string line = "\"" + std::string(gw::kMaxBoardFileBytes / 15 - 8, 'A') + "\",B\r\n";
  std::string bytes;
  for (int row = 0; row < 15; ++row) bytes += line;
  for (auto _ : state) {
    const gw::BoardFileRead read = gw::ParseBoardFile(bytes, "big.gam");
    if (!read.board) state.SkipWithError("refused");
    benchmark::DoNotOptimize(read.board);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_OpenLargestBoardFile)->Unit(benchmark::kMillisecond);

}  // namespace
