/*
 * Drives a BoardView over its own BoardTableModel with real mouse and key events, checking
 * selection in inspect and edit modes and one-letter cell editing, then checks the model alone.
 * Before each test the fixture gives every cell the same edit mask, shows, activates and focuses
 * the view. Helpers turn a column and row into the centre of that cell on the viewport and send
 * typing to the open cell editor when there is one, else to the board. Events are pumped after
 * each typed key so the editor opens or commits before the next key picks its target.
 */
#include "app/board_view.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/error_display.h"

namespace gw::app {
namespace {

// A board of its own, shown and focused, painting nothing.
class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The editing tests below rely on this one mask for every cell.
    view.SetEditMaskHandler([](int, int) { return QStringLiteral(">L<"); });
    view.resize(340, 340);
    view.show();
    view.activateWindow();
    // Events are sent only once the window is active, so the first key reaches the focused view.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
  }

  QPoint At(int column, int row) const {
    // The model is indexed row first, so index(row, column) reverses the board's column, row
    // order.
    return view.visualRect(cells.index(row, column)).center();
  }
  void Click(int column, int row, Qt::KeyboardModifiers modifiers = {},
             Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(view.viewport(), button, modifiers, At(column, row));
  }
  void Drag(int from_column, int from_row, int to_column, int to_row) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, At(from_column, from_row));
    // The move event is built by hand so that it carries the held left button while the pointer
    // travels.
    QMouseEvent move(QEvent::MouseMove, At(to_column, to_row),
                     view.viewport()->mapToGlobal(At(to_column, to_row)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, At(to_column, to_row));
  }
  // The cell editor while it is open, else the board.
  QWidget* Target() {
    // Keys must go to the editor while it is open, otherwise they would reach the board.
    if (QLineEdit* editor = view.CellEditor()) return editor;
    return &view;
  }
  void Type(Qt::Key key) {
    QWidget* target = Target();
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
  }
  void Type(char letter) {
    QWidget* target = Target();
    QTest::keyClicks(target, QString(QLatin1Char(letter)));
    QCoreApplication::processEvents();
  }

  BoardTableModel cells;
  BoardView view{&cells};
};

TEST_F(BoardViewTest, InspectModeSelectsRectangles) {
  view.SetEditing(false);
  Click(4, 6);
  EXPECT_EQ(view.CurrentSelection(), (Selection{4, 6, 4, 6}));
  Drag(2, 2, 5, 4);
  EXPECT_EQ(view.CurrentSelection(), (Selection{2, 2, 5, 4}));
  EXPECT_EQ(view.currentIndex(), cells.index(2, 2));  // the pressed cell stays current
  Drag(9, 9, 7, 3);                                   // dragging up and left
  // The selection is normalised: left and top are the smaller values whatever the drag direction.
  EXPECT_EQ(view.CurrentSelection(), (Selection{7, 3, 9, 9}));

  Click(1, 1);
  // Shift-click spans from the earlier click's cell to the new one.
  Click(3, 5, Qt::ShiftModifier);
  EXPECT_EQ(view.CurrentSelection(), (Selection{1, 1, 3, 5}));
  // Nothing punches a hole in the rectangle.
  Click(2, 2, Qt::ControlModifier);
  // Control-click starts a new one-cell selection rather than toggling a cell out.
  EXPECT_EQ(view.CurrentSelection(), (Selection{2, 2, 2, 2}));
  EXPECT_TRUE(view.IsSelected(2, 2));
  EXPECT_FALSE(view.IsSelected(1, 1));
}

TEST_F(BoardViewTest, InspectModeExtendsWithShiftAndMovementKeys) {
  view.SetEditing(false);
  Click(4, 4);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
  // From 4,4, two Shift-Rights and one Shift-Up move the far corner to 6,3, giving left 4, top 3,
  // right 6, bottom 4.
  EXPECT_EQ(view.CurrentSelection(), (Selection{4, 3, 6, 4}));
  QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
  // Shift-End stretches the selection to the last column, 14.
  EXPECT_EQ(view.CurrentSelection(), (Selection{4, 3, 14, 4}));
  // A plain movement key collapses the selection onto the new current cell.
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.CurrentSelection(), (Selection{4, 5, 4, 5}));
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A leaves the one-cell selection as it was.
  EXPECT_EQ(view.CurrentSelection(), (Selection{4, 5, 4, 5}));
}

TEST_F(BoardViewTest, EditModeSelectsTheCurrentCellOnly) {
  Drag(2, 2, 5, 4);
  // In edit mode a drag still leaves a single column.
  EXPECT_EQ(view.CurrentSelection().left, view.CurrentSelection().right);
  Click(6, 1);
  Click(8, 3, Qt::ShiftModifier);
  // Shift-click only moves to the clicked cell, and no click opens the editor.
  EXPECT_EQ(view.CurrentSelection(), (Selection{8, 3, 8, 3}));
  EXPECT_EQ(view.CellEditor(), nullptr);
}

TEST_F(BoardViewTest, OtherButtonsReportButNeverSelect) {
  QSignalSpy downs(&view, &BoardView::mouseDown);
  for (bool editing : {true, false}) {
    // The same selection is set in both modes, so any change made by right or middle clicks would
    // show.
    view.SetEditing(editing);
    view.SetSelection({1, 1, 3, 1});
    Click(9, 9, {}, Qt::RightButton);
    Click(9, 9, {}, Qt::MiddleButton);
    EXPECT_EQ(view.CurrentSelection(), (Selection{1, 1, 3, 1}));
  }
  // Two clicks in each of two modes give four mouseDown signals; argument 0 is the button and
  // argument 2 the viewport point.
  ASSERT_EQ(downs.count(), 4);
  EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(downs[0][2].toPoint(), At(9, 9));
  Click(0, 0);
  // A left click reports mouseDown too, making the fifth.
  EXPECT_EQ(downs.count(), 5);
}

TEST_F(BoardViewTest, SetSelectionTakesOnlyRectanglesOfTheBoard) {
  view.SetSelection({3, 4, 7, 4});
  EXPECT_EQ(view.CurrentSelection(), (Selection{3, 4, 7, 4}));
  // The current cell becomes the bottom-right corner, column 7 on row 4.
  EXPECT_EQ(view.currentIndex(), cells.index(4, 7));
  // Each rectangle breaks one rule: a negative edge, an edge past 14, left after right, top after
  // bottom.
  const Selection bad[] = {{-1, 0, 0, 0}, {0, 0, 15, 0}, {5, 0, 4, 0}, {0, 3, 0, 2}};
  for (const Selection& s : bad) EXPECT_THROW(view.SetSelection(s), CommandError);
  // Rejected rectangles leave the earlier selection in place.
  EXPECT_EQ(view.CurrentSelection(), (Selection{3, 4, 7, 4}));
}

TEST_F(BoardViewTest, TheCellEditorTakesOneLetterInUpperCase) {
  // A letter typed on the board opens the editor holding it; the lower-case q is stored as Q.
  Type('q');
  ASSERT_NE(view.CellEditor(), nullptr);
  Type('z');  // the one place is taken
  Type(Qt::Key_Return);
  EXPECT_EQ(view.CellEditor(), nullptr);
  EXPECT_EQ(cells.Cell(0, 0), "Q");

  Type(Qt::Key_Right);
  Type('7');
  Type(Qt::Key_Escape);
  // After Right moves to column 1, neither the digit nor Escape leaves anything in that cell.
  EXPECT_EQ(cells.Cell(1, 0), "");
}

TEST_F(BoardViewTest, AnEmptiedCellIsStoredEmpty) {
  cells.SetCell(0, 0, "Q");
  // F2 opens the editor on the current cell with its text.
  Type(Qt::Key_F2);
  ASSERT_NE(view.CellEditor(), nullptr);
  view.CellEditor()->selectAll();
  Type(Qt::Key_Delete);
  Type(Qt::Key_Return);
  EXPECT_EQ(view.CellEditor(), nullptr);
  // Deleting all the text and committing leaves the cell as an empty string.
  EXPECT_EQ(cells.Cell(0, 0), "");
}

TEST_F(BoardViewTest, ALetterTypedRightAfterAClickOnTheCurrentCellIsKept) {
  // No event pump between the click and the key: the letter comes before the
  // double-click interval has passed.
  Click(3, 2);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, At(3, 2));
  Type('w');
  Type(Qt::Key_Return);
  EXPECT_EQ(cells.Cell(3, 2), "W");

  // A click on another cell only moves there; the letter typed then goes in too.
  Click(5, 2);
  Type('e');
  Type(Qt::Key_Return);
  EXPECT_EQ(cells.Cell(5, 2), "E");
}

TEST_F(BoardViewTest, LookingAtALongCellKeepsItsText) {
  // Two letters are more than the editor's one place; opening and committing unchanged must not
  // shorten them.
  cells.SetCell(0, 0, "QU");
  Type(Qt::Key_F2);
  ASSERT_NE(view.CellEditor(), nullptr);
  Type(Qt::Key_Return);
  EXPECT_EQ(cells.Cell(0, 0), "QU");
}

TEST_F(BoardViewTest, InspectModeDoesNotEdit) {
  view.SetEditing(false);
  // With editing off, neither a typed letter nor F2 opens the editor or changes the cell.
  Type('a');
  Type(Qt::Key_F2);
  EXPECT_EQ(view.CellEditor(), nullptr);
  EXPECT_EQ(cells.Cell(0, 0), "");
}

TEST_F(BoardViewTest, SwitchingToInspectModeKeepsWhatWasTyped) {
  Type('k');
  ASSERT_NE(view.CellEditor(), nullptr);
  // Leaving edit mode while the editor is open commits its letter rather than dropping it.
  view.SetEditing(false);
  // Pumping events lets the editor close before the checks.
  QCoreApplication::processEvents();
  EXPECT_EQ(view.CellEditor(), nullptr);
  EXPECT_EQ(cells.Cell(0, 0), "K");
}

TEST_F(BoardViewTest, TabMovesBetweenCells) {
  Type(Qt::Key_Tab);
  // Tab moves right along the row; from column 14 it wraps to column 0 of the next row, and
  // Backtab wraps back.
  EXPECT_EQ(view.currentIndex(), cells.index(0, 1));
  view.SetSelection({14, 0, 14, 0});
  Type(Qt::Key_Tab);
  EXPECT_EQ(view.currentIndex(), cells.index(1, 0));
  EXPECT_EQ(view.CurrentSelection(), (Selection{0, 1, 0, 1}));
  Type(Qt::Key_Backtab);
  EXPECT_EQ(view.currentIndex(), cells.index(0, 14));
  // Tab and Backtab move between cells without moving focus off the board.
  EXPECT_TRUE(view.hasFocus());
}

TEST(BoardTableModel, WritesNotifyTheViewAndStayInTheBoard) {
  BoardTableModel cells;
  QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);
  cells.SetCell(3, 9, "X");
  ASSERT_EQ(changed.count(), 1);
  // SetCell(column, row) reports the model index (row, column), here row 9, column 3.
  EXPECT_EQ(changed[0][0].toModelIndex(), cells.index(9, 3));
  EXPECT_EQ(cells.Board().Cell(3, 9), "X");
  EXPECT_EQ(cells.data(cells.index(9, 3)).toString(), "X");

  cells.Clear();
  // Clear sends one more change and leaves an empty board.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(cells.Board(), BoardModel{});

  // Column 15 and row -1 lie off the 15-by-15 board; writes and reads alike throw CommandError.
  EXPECT_THROW(cells.SetCell(15, 0, "X"), CommandError);
  EXPECT_THROW(cells.Cell(0, -1), CommandError);
}

}  // namespace
}  // namespace gw::app
