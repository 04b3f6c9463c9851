/*
 * Tests the main window's layout. It checks the designed positions and sizes of controls and
 * status panels; the captions, fonts and result columns; how resizing divides height between the
 * rack area and the pages; how board cells scale with the window; and the Tab order. Geometry is
 * taken in each control's parent's coordinates, as QWidget::geometry gives it.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTabBar>
#include <QTest>

#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, ControlsSitAtTheirDesignedPlaces) {
  const struct {
    QWidget* control;
    QRect geometry;
  } cases[] = {
      {form->Ui().edRack, {10, 32, 134, 22}},        {form->Ui().Button1, {160, 30, 55, 25}},
      {form->Ui().rdgFindOptions, {2, 61, 217, 65}}, {form->Ui().GroupBox1, {0, 0, 213, 122}},
      {form->Ui().edFindWord, {48, 16, 105, 22}},    {form->Ui().Button2, {160, 14, 49, 25}},
      {form->Ui().lblFindResult, {8, 52, 201, 13}},
  };
  // Each rectangle is relative to the control's own parent, so GroupBox1 at (0, 0) is the corner
  // of its container, not of the window.
  for (const auto& c : cases) EXPECT_EQ(c.control->geometry(), c.geometry) << c.control;
  EXPECT_EQ(form->Ui().Label1->pos(), QPoint(10, 16));
  EXPECT_EQ(form->Ui().Label2->pos(), QPoint(10, 19));

  EXPECT_EQ(form->Ui().Panel1->width(), 225);
  EXPECT_EQ(form->Ui().Panel3->height(), 167);
  EXPECT_EQ(form->Ui().Panel4->width(), 324);
  EXPECT_EQ(form->Ui().StatusBar1->height(), 19);
  EXPECT_EQ(form->Ui().StatusBar1->Panel(0)->width(), 80);
  EXPECT_EQ(form->Ui().StatusBar1->Panel(1)->width(), 80);
  EXPECT_EQ(form->Ui().StatusBar1->Panel(2)->width(), 275);
  // The last panel gets at least 50 pixels and reaches the bar's right edge, so its right() equals
  // the bar's width minus 1.
  EXPECT_GE(form->Ui().StatusBar1->Panel(3)->width(), 50);
  EXPECT_EQ(form->Ui().StatusBar1->Panel(3)->geometry().right(),
            form->Ui().StatusBar1->width() - 1);
}

// Whether the whole of control lies inside the visible part of its parent.
bool ShownWhole(const QWidget* control) {
  // rect() starts at (0, 0) while geometry() is in parent coordinates, so this holds only when the
  // control lies within its parent's bounds. Grandparents are not checked.
  return control->isVisible() && control->parentWidget()->rect().contains(control->geometry());
}

TEST_F(MainWindowTest, TheRadioGroupFitsInsideTheRackArea) {
  EXPECT_EQ(form->Ui().Panel3->width(), 221);
  // With the group at x 2 and 217 pixels wide, its right edge is at 219, inside the 221-pixel
  // panel.
  EXPECT_TRUE(ShownWhole(form->Ui().rdgFindOptions));
}

TEST_F(MainWindowTest, ShrinkingTheWindowTakesHeightFromThePagesNotTheRackArea) {
  MainWindowUi& ui = form->Ui();
  // A height of 1 is below any minimum the window has, so it settles at its smallest height. Even
  // there, the rack controls must show whole.
  for (const QSize size : {QSize(549, 250), QSize(549, 1)}) {
    form->resize(size);
    QCoreApplication::processEvents();
    SCOPED_TRACE(form->height());
    for (const QWidget* control :
         {static_cast<QWidget*>(ui.edRack), static_cast<QWidget*>(ui.Button1),
          static_cast<QWidget*>(ui.rdgFindOptions)})
      EXPECT_TRUE(ShownWhole(control)) << control;
    // The rack area must stay entirely inside the splitter, so the pages give up height before the
    // rack area does.
    EXPECT_TRUE(ui.Splitter1->rect().contains(ui.Panel3->geometry()));
    EXPECT_TRUE(ui.PageControl1->tabBar()->isVisible());
  }
  form->resize(549, 250);
  QCoreApplication::processEvents();
  // Panel3 returns to its designed 167 pixels after shrinking, and keeps them when the window
  // grows.
  EXPECT_EQ(ui.Panel3->height(), 167);

  // Enlarged, the pages take the extra height.
  form->resize(549, 600);
  QCoreApplication::processEvents();
  EXPECT_EQ(ui.Panel3->height(), 167);
  EXPECT_GT(ui.Panel2->height(), 300);
}

TEST_F(MainWindowTest, CaptionsFontAndColumns) {
  EXPECT_EQ(form->Ui().Label1->text(), "Rack letters:");
  EXPECT_EQ(form->Ui().Button1->text(), "&Go");
  EXPECT_EQ(form->Ui().Label2->text(), "Word:");
  EXPECT_EQ(form->Ui().Button2->text(), "F&ind");
  EXPECT_EQ(form->Ui().rdgFindOptions->Item(0)->text(), "Find words &out of letters of rack");
  EXPECT_EQ(form->Ui().rdgFindOptions->Item(1)->text(), "Find words with &all letters of rack");
  EXPECT_EQ(form->Ui().PageControl1->tabText(0), "&Results");
  EXPECT_EQ(form->Ui().PageControl1->tabText(1), "&Dictionary:");
  EXPECT_EQ(form->font().family(), "Arial");
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_TRUE(form->Ui().Board->font().bold());
  EXPECT_FALSE(form->windowIcon().isNull());

  const QHeaderView& header = *form->Ui().ResultView->header();
  const char* titles[] = {"Word", "Points", "Length"};
  // The designed widths, in pixels, of the Word, Points and Length columns.
  const int widths[] = {75, 65, 65};
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(form->Ui().ResultItems->headerData(column, Qt::Horizontal).toString(),
              titles[column]);
    EXPECT_EQ(header.sectionSize(column), widths[column]);
  }
}

TEST_F(MainWindowTest, TheWordColumnShowsWholeWordsUntilTheUserSizesIt) {
  QTreeView& view = *form->Ui().ResultView;
  const auto word_width = [&view](const char* word) {
    return view.fontMetrics().horizontalAdvance(QLatin1String(word));
  };
  form->AddWordResults({{"CAT", 5, 3}});
  // One short word leaves the Word column at its designed 75 pixels.
  EXPECT_EQ(view.columnWidth(0), 75);  // never narrower than designed

  form->AddWordResults({{"RETAINS", 7, 7}, {"OVERSTRAINED", 14, 12}});
  // The column widens to fit the picture's side plus the widest word, while the Points column
  // keeps its designed width.
  EXPECT_GT(view.columnWidth(0), ImageList::kSide + word_width("OVERSTRAINED"));
  EXPECT_EQ(view.columnWidth(1), 65);

  // A list filled anew fits its own words.
  form->Ui().ResultItems->Clear();
  // After Clear, the column is sized again for the new words only, so it can shrink back.
  form->AddWordResults({{"ANESTRI", 7, 7}});
  EXPECT_LT(view.columnWidth(0), ImageList::kSide + word_width("OVERSTRAINED"));
  EXPECT_GT(view.columnWidth(0), ImageList::kSide + word_width("ANESTRI"));

  // Once the section has been sized by hand to 60 pixels, longer words added later do not widen
  // it.
  view.header()->resizeSection(0, 60);
  form->AddWordResults({{"OVERSTRAINED", 14, 12}});
  EXPECT_EQ(view.columnWidth(0), 60);
}

TEST_F(MainWindowTest, BoardCellsAreTwentyPixelsWithOneLineBetween) {
  const BoardView& board = *form->Ui().Board;
  EXPECT_EQ(board.model()->rowCount(), 15);
  EXPECT_EQ(board.model()->columnCount(), 15);
  const QRect first = board.visualRect(board.model()->index(0, 0));
  const QRect next = board.visualRect(board.model()->index(1, 1));
  EXPECT_EQ(first.topLeft(), QPoint(0, 0));
  // A 20-pixel cell plus a 1-pixel line places the next cell at 21.
  EXPECT_EQ(next.topLeft(), QPoint(21, 21));
  // The whole board is visible in the window as designed.
  const QRect last = board.visualRect(board.model()->index(14, 14));
  EXPECT_TRUE(board.viewport()->rect().contains(last)) << last.bottom();
}

TEST_F(MainWindowTest, BoardCellsGrowWithTheWindowSquareWithTheirLetters) {
  BoardView& board = *form->Ui().Board;
  const auto cell_rect = [&board](int column, int row) {
    return board.visualRect(board.model()->index(row, column));
  };
  const QSize start = form->size();
  const struct {
    QSize grow;
    int least_cell, letters_at_least;
  } cases[] = {{{0, 0}, 20, 11}, {{300, 0}, 20, 11}, {{300, 300}, 35, 19}, {{0, 300}, 20, 11}};
  for (const auto& c : cases) {
    form->resize(start + c.grow);
    QCoreApplication::processEvents();
    SCOPED_TRACE(form->size().width());
    const QRect first = cell_rect(0, 0);
    EXPECT_EQ(first.width(), first.height());
    EXPECT_GE(first.width(), c.least_cell);
    // The next cell always starts one line past the current cell's size, whatever that size is.
    EXPECT_EQ(cell_rect(1, 1).topLeft(), QPoint(first.width() + 1, first.height() + 1));
    EXPECT_GE(board.font().pixelSize(), c.letters_at_least);
    EXPECT_EQ(board.font().pixelSize(), 11 * first.width() / 20);
    EXPECT_TRUE(board.viewport()->rect().contains(cell_rect(14, 14)));
  }
  form->resize(start);
  QCoreApplication::processEvents();
  // Going back to the starting size restores the designed 20 by 20 cells.
  EXPECT_EQ(cell_rect(0, 0).size(), QSize(20, 20));
}

TEST_F(MainWindowTest, TabVisitsThePagesThenTheRackThenTheBoard) {
  Focus(form->Ui().PageControl1);
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  // Five Tabs from the page control. The expected list starts with the widget that held the focus
  // before them.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  const std::vector<QWidget*> expected{form->Ui().PageControl1->tabBar(),
                                       form->Ui().ResultView,
                                       form->Ui().edRack,
                                       form->Ui().Button1,
                                       form->Ui().rdgFindOptions->Item(0),
                                       form->Ui().Board};
  EXPECT_EQ(visited, expected);

  // With the Find page shown, Tab passes through its word box and button before reaching the rack.
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet4);
  Focus(form->Ui().PageControl1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().edFindWord);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().Button2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().edRack);
}

}  // namespace
}  // namespace gw::app
