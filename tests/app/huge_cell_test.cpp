// A cell holding megabytes of text, as a board file may give it: painting it and
// editing it handle only what can show, counted at the paint engine.
#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTextItem>
#include <string>
#include <vector>

#include "app/board_painting.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

// Keeps no pixels; records the text of every text item drawn.
class TextRecordingEngine final : public QPaintEngine {
 public:
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override {
    texts.push_back(item.text());
  }
  Type type() const override { return QPaintEngine::User; }

  qsizetype CharactersDrawn() const {
    qsizetype count = 0;
    for (const QString& text : texts) count += text.size();
    return count;
  }

  std::vector<QString> texts;
};

// A 400x400 surface that paints through TextRecordingEngine.
class TextRecordingDevice final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextRecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 400;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }
};

constexpr std::size_t kHugeCellBytes = 15'000'000;

class HugeCellTest : public testing::MainWindowTest {
 protected:
  // Paints cell (column, row) through the window's painting handler.
  TextRecordingEngine& PaintCell(int column, int row) {
    QPainter painter(&device);
    form->BoardDrawCell(painter, column, row, QRect(0, 0, 20, 20), false);
    return device.engine;
  }

  TextRecordingDevice device;
};

TEST_F(HugeCellTest, AShortCellIsPaintedWhole) {
  form->BoardCells().SetCell(7, 7, "QU");
  EXPECT_EQ(PaintCell(7, 7).texts, std::vector<QString>{"QU"});
}

TEST_F(HugeCellTest, AHugeCellPaintsOnlyTheMiddleThatShows) {
  // The text is centred on the cell and clipped to it, so its middle is what shows.
  const std::string half(kHugeCellBytes / 2, 'A');
  form->BoardCells().SetCell(7, 7, half + "MID" + half);
  const TextRecordingEngine& engine = PaintCell(7, 7);
  EXPECT_LE(engine.CharactersDrawn(), static_cast<qsizetype>(kMaxPaintedChars) + 1);
  ASSERT_EQ(engine.texts.size(), 1u);
  EXPECT_TRUE(engine.texts.front().contains("AMIDA"));
}

TEST_F(HugeCellTest, TheWholeBoardPaintsABoundedText) {
  form->BoardCells().SetCell(7, 7, std::string(kHugeCellBytes, 'W'));
  form->BoardCells().SetCell(8, 7, "Q");
  form->EditMode1Click();  // inspect mode: the selection moves onto the cell and off it
  for (const Selection& selection : {Selection{7, 7, 7, 7}, Selection{0, 0, 0, 0}}) {
    form->SetBoardSelection(selection);
    device.engine.texts.clear();
    form->Ui().Board->viewport()->render(&device);
    EXPECT_LE(device.engine.CharactersDrawn(), static_cast<qsizetype>(kMaxPaintedChars) + 2);
    EXPECT_GE(device.engine.CharactersDrawn(), 2);  // the Q and the huge cell's middle
  }
}

TEST_F(HugeCellTest, TheEditorOnAHugeCellGetsABoundedTextAndKeepsTheCell) {
  const std::string huge(kHugeCellBytes, 'W');
  form->BoardCells().SetCell(0, 0, huge);
  BoardView& board = *form->Ui().Board;
  board.setFocus();
  QTest::keyClick(&board, Qt::Key_F2);
  QLineEdit* editor = board.CellEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_LE(editor->text().size(), static_cast<qsizetype>(kMaxPaintedChars));
  device.engine.texts.clear();
  editor->render(&device);
  EXPECT_LE(device.engine.CharactersDrawn(), static_cast<qsizetype>(kMaxPaintedChars));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(board.CellEditor(), nullptr);
  EXPECT_EQ(form->BoardCells().Cell(0, 0), huge);
}

}  // namespace
}  // namespace gw::app
