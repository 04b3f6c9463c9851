// Letters on the board read on every square and every selection colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/colour_contrast.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

TEST(ColourContrast, RatiosOfKnownPairs) {
  const struct {
    QColor first, second;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {QColor(0, 0, 255), Qt::black, 2.44},  // black on the triple-letter blue
      {QColor(0, 0, 255), Qt::white, 8.59},
      {QColor(255, 0, 0), Qt::black, 5.25},
      {QColor(255, 255, 0), Qt::black, 19.56},
      {QColor(128, 128, 128), QColor(128, 128, 128), 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01) << c.first.name().toStdString();
    EXPECT_DOUBLE_EQ(ContrastRatio(c.first, c.second), ContrastRatio(c.second, c.first));
  }
}

TEST(ColourContrast, TheWindowTextColourStaysWhereItReads) {
  EXPECT_EQ(ReadableTextColor(QColor(255, 255, 0), Qt::black), QColor(Qt::black));
  EXPECT_EQ(ReadableTextColor(QColor(0, 0, 255), Qt::black), QColor(Qt::white));
  // The hardest fill for both black and white still gets one that reads.
  const QColor middle(118, 118, 118);
  EXPECT_GE(ContrastRatio(middle, ReadableTextColor(middle, QColor(110, 110, 110))),
            kReadableContrast);
}

// The fill and the letter colour of one cell as BoardDrawCell paints it: the fill is
// the corner pixel, the letter the pixel that stands out most from it.
struct DrawnCell {
  QColor fill, letter;
};

DrawnCell DrawCell(TForm1& form, int column, int row, bool selected) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::gray);
  {
    QPainter canvas(&image);
    form.BoardDrawCell(canvas, column, row, image.rect(), selected);
  }
  DrawnCell drawn{image.pixelColor(0, 0), image.pixelColor(0, 0)};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ContrastRatio(image.pixelColor(x, y), drawn.fill) >
          ContrastRatio(drawn.letter, drawn.fill))
        drawn.letter = image.pixelColor(x, y);
  return drawn;
}

TEST_F(MainWindowTest, LettersReadOnEverySquareAndSelectionInBothModes) {
  // One cell of each square type: plain, double and triple letter, double and
  // triple word, centre.
  const Cell squares[] = {{1, 0}, {3, 0}, {5, 1}, {1, 1}, {0, 0}, {7, 7}};
  for (const Cell& square : squares) form->BoardCells().SetCell(square.column, square.row, "M");
  // Edit mode with the system highlight, inspect mode, edit mode again (blue).
  for (int mode = 0; mode < 3; ++mode) {
    if (mode > 0) form->EditMode1Click();
    for (const Cell& square : squares) {
      for (const bool selected : {false, true}) {
        const DrawnCell drawn = DrawCell(*form, square.column, square.row, selected);
        EXPECT_GE(ContrastRatio(drawn.fill, drawn.letter), kReadableContrast)
            << "mode " << mode << " cell " << square.column << "," << square.row
            << (selected ? " selected" : "") << " fill " << drawn.fill.name().toStdString()
            << " letter " << drawn.letter.name().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace gw::app
