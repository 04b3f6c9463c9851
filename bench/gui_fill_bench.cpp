// Filling the results list with four million rows through the event pump, the
// list shown: the whole fill as a search's end does it. bench/stalled-fill.sh runs
// it once as it is and once with the process stopped and continued every few ms.
#include <benchmark/benchmark.h>

#include <QTreeView>
#include <vector>

#include "app/qt_event_pump.h"
#include "app/result_images.h"
#include "app/result_model.h"

namespace {

void BM_FillFourMillionRows(benchmark::State& state) {
  const std::vector<gw::ResultRow> rows(4'000'000,
                                        gw::ResultRow{"WORDS", 9, 5, gw::RowImage::kWord});
  for (auto _ : state) {
    gw::app::ResultModel model{gw::app::ResultImages()};
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.show();
    gw::app::QtEventPump pump;
    gw::app::AppendInBatches(model, rows, &pump);
    pump.RunPending();
    benchmark::DoNotOptimize(model.rowCount());
  }
}
BENCHMARK(BM_FillFourMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
