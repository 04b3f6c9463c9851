// Tools > Best Moves in the window over the shipped dictionary, from the command
// until the Moves page lists every move, laid out and painted, with the status
// written. The word graph is built before timing starts. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <optional>
#include <string>
#include <utility>

#include "app/engine_builder.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/null_ui_services.h"
#include "core/board_file.h"
#include "core/program_files.h"

namespace {

using gw::app::TForm1;

// The window over the shipped dictionary, shown, its engines built, with a
// position from bench/positions on the board.
struct ShownPosition {
  explicit ShownPosition(const std::string& position)
      : form(QStringLiteral(GRIDWRIGHT_DATA_DIR), services) {
    form.show();
    QCoreApplication::processEvents();
    form.WaitForEngines();
    const gw::BoardFileRead read =
        gw::ReadBoardFile(std::string(GRIDWRIGHT_POSITIONS) + "/" + position + ".gam");
    if (read.board) form.BoardCells().SetBoard(*read.board);
  }
  gw::app::NullUiServices services;
  TForm1 form;
};

void BM_BestMovesToListShown(benchmark::State& state, const char* position, const char* rack) {
  ShownPosition window(position);
  TForm1& form = window.form;
  for (auto _ : state) {
    form.Ui().edRack->setText(QString::fromLatin1(rack));
    form.Ui().BestMoves1->trigger();
    QCoreApplication::processEvents();
    form.Ui().MoveList->viewport()->repaint();
  }
  state.counters["moves"] = form.Ui().MoveItems->rowCount();
  state.SetLabel(form.StatusText(TForm1::kProgressPanel).toStdString());
}

// What the window's background build does once per dictionary: the word graph
// and the search index of the shipped list.
void BM_BuildSearchEngines(benchmark::State& state) {
  const std::optional<gw::Dictionary> dictionary =
      gw::Dictionary::Load(std::string(GRIDWRIGHT_DATA_DIR) + "/" + gw::kDictionaryFileName);
  for (auto _ : state) {
    if (!dictionary) break;
    benchmark::DoNotOptimize(gw::app::BuildSearchEngines(*dictionary));
  }
}
BENCHMARK(BM_BuildSearchEngines)->Unit(benchmark::kMillisecond);

// Registered as BM_BestMovesToListShown/<position>/<rack>.
bool RegisterBestMoves() {
  const std::pair<const char*, const char*> cases[] = {{"midgame", "AEINRST"},
                                                       {"midgame", "AEINRS#"}};
  for (const auto& [position, rack] : cases)
    benchmark::RegisterBenchmark(
        (std::string("BM_BestMovesToListShown/") + position + "/" + rack).c_str(),
        [position, rack](benchmark::State& state) {
          BM_BestMovesToListShown(state, position, rack);
        })
        ->Unit(benchmark::kMillisecond);
  return true;
}

// Registered before main runs, as the BENCHMARK macros register theirs.
const bool kRegistered = RegisterBestMoves();

}  // namespace
