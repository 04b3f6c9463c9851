// "&Go" in the window over the shipped dictionary, from the click until every row
// is in the list, the list has been laid out and painted, and the status is
// written; and a header click that sorts a long list. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <memory>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/null_ui_services.h"

namespace {

using gw::app::TForm1;

// Services that never block: the benchmarks show no dialogs.
using QuietServices = gw::app::NullUiServices;

// The window over the shipped dictionary, shown, as the user sees it once its
// search index is built.
struct ShownWindow {
  ShownWindow() : form(QStringLiteral(GRIDWRIGHT_DATA_DIR), services) {
    form.show();
    QCoreApplication::processEvents();
    form.WaitForEngines();
  }
  QuietServices services;
  TForm1 form;
};

// Lets the list lay out its new rows and paints what it shows.
void ShowList(TForm1& form) {
  QCoreApplication::processEvents();
  form.Ui().ResultView->viewport()->repaint();
}

void ClickGo(TForm1& form, const char* rack, int mode) {
  form.Ui().edRack->setText(QString::fromLatin1(rack));
  form.Ui().rdgFindOptions->SetItemIndex(mode);
  form.Ui().Button1->click();
  ShowList(form);
}

void BM_GoToListShown(benchmark::State& state, const char* rack, int mode) {
  ShownWindow window;
  for (auto _ : state) ClickGo(window.form, rack, mode);
  state.counters["rows"] = window.form.Ui().ResultItems->rowCount();
  state.SetLabel(window.form.StatusText(TForm1::kProgressPanel).toStdString());
}
BENCHMARK_CAPTURE(BM_GoToListShown, AEINRST, "AEINRST", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GoToListShown, E_all_letters, "E", 1)->Unit(benchmark::kMillisecond);

// One header click on the list of every word holding an E; alternate clicks sort
// it descending and ascending.
void BM_HeaderClickSort(benchmark::State& state, int column) {
  ShownWindow window;
  ClickGo(window.form, "E", 1);
  QHeaderView& header = *window.form.Ui().ResultView->header();
  for (auto _ : state) {
    emit header.sectionClicked(column);
    ShowList(window.form);
  }
  state.counters["rows"] = window.form.Ui().ResultItems->rowCount();
}
BENCHMARK_CAPTURE(BM_HeaderClickSort, Word, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaderClickSort, Points, 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
