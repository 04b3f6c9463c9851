// A board file whose centre cell holds 15 MB of text, in the window: opening it,
// moving the selection onto and off that cell, and opening the cell's editor, each
// until the board has been painted. They should cost what a board of letters costs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/null_ui_services.h"

namespace {

using gw::app::TForm1;

constexpr int kCentre = 7;

// Answers every open dialog with one file.
class OpenOneFile final : public gw::app::NullUiServices {
 public:
  explicit OpenOneFile(QString path) : path_(std::move(path)) {}
  QString AskOpenFileName(const gw::app::FileDialogRequest&) override { return path_; }

 private:
  QString path_;
};

// A board file with cell_bytes letters in the centre cell and nothing elsewhere.
std::string BoardFileWithCentreCell(std::size_t cell_bytes) {
  const std::string empty_row = ",,,,,,,,,,,,,,\r\n";
  std::string bytes;
  for (int row = 0; row < kCentre; ++row) bytes += empty_row;
  bytes += ",,,,,,," + std::string(cell_bytes, 'W') + ",,,,,,,\r\n";
  for (int row = kCentre + 1; row < 15; ++row) bytes += empty_row;
  return bytes;
}

// The window over the shipped dictionary, shown, whose Open reads a board file
// with a centre cell of the benchmark's size.
struct HugeCellWindow {
  explicit HugeCellWindow(std::size_t cell_bytes)
      : services(dir.filePath(QStringLiteral("huge.gam"))),
        form(QStringLiteral(GRIDWRIGHT_DATA_DIR), services) {
    std::ofstream(dir.filePath(QStringLiteral("huge.gam")).toStdString(), std::ios::binary)
        << BoardFileWithCentreCell(cell_bytes);
    form.show();
    QCoreApplication::processEvents();
  }
  void PaintBoard() {
    QCoreApplication::processEvents();
    form.Ui().Board->viewport()->repaint();
  }
  QTemporaryDir dir;
  OpenOneFile services;
  TForm1 form;
};

std::size_t CellBytes(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

void BM_OpenBoardWithHugeCell(benchmark::State& state) {
  HugeCellWindow window(CellBytes(state));
  for (auto _ : state) {
    window.form.Ui().Open1->trigger();
    window.PaintBoard();
  }
}

// One move onto the huge cell and one off it, each painted.
void BM_SelectionOntoAndOffHugeCell(benchmark::State& state) {
  HugeCellWindow window(CellBytes(state));
  window.form.Ui().Open1->trigger();
  window.form.EditMode1Click();  // inspect mode: a selection, no editor
  for (auto _ : state) {
    window.form.SetBoardSelection({kCentre, kCentre, kCentre, kCentre});
    window.PaintBoard();
    window.form.SetBoardSelection({0, 0, 0, 0});
    window.PaintBoard();
  }
}

// Opens the in-place editor on the huge cell and closes it unchanged.
void BM_EditorOnHugeCell(benchmark::State& state) {
  HugeCellWindow window(CellBytes(state));
  window.form.Ui().Open1->trigger();
  gw::app::BoardView& board = *window.form.Ui().Board;
  const QModelIndex centre = board.model()->index(kCentre, kCentre);
  for (auto _ : state) {
    board.setCurrentIndex(centre);
    board.edit(centre);
    window.PaintBoard();
    board.setCurrentIndex(board.model()->index(0, 0));
    window.PaintBoard();
  }
}

// 15 MB against a cell of a few letters.
BENCHMARK(BM_OpenBoardWithHugeCell)->Arg(3)->Arg(15'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionOntoAndOffHugeCell)->Arg(3)->Arg(15'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOnHugeCell)->Arg(3)->Arg(15'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
