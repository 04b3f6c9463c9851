// Reaching the window's commands from the keyboard.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, EveryUnderlinedLetterOfTheEditMenuChoosesItsItem) {
  const struct {
    char key;
    QAction* item;
  } cases[] = {
      {'f', form->Ui().PasteSpecial1},
      {'n', form->Ui().PasteSpecial1},
      {'y', form->Ui().PastefromYd1},
      {'t', form->Ui().Cut1},
  };
  // The Edit menu is opened again for each case, because choosing an item closes it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    QMenu& menu = *form->Ui().Edit1;
    menu.popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // The spy starts after the menu is shown, so it counts only the trigger caused by the key
    // press.
    QSignalSpy chosen(c.item, &QAction::triggered);
    QTest::keyClick(&menu, c.key);
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(menu.isVisible());
  }
}

TEST_F(MainWindowTest, TypingAtStartUpGoesIntoTheRackBox) {
  // No Focus call comes first, so this is the focus the window gives itself at start-up.
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().edRack);
  QTest::keyClicks(QApplication::focusWidget(), "cat");
  EXPECT_EQ(form->Ui().edRack->text(), "cat");
}

TEST_F(MainWindowTest, AfterGoTheFocusStaysInTheRackBox) {
  form->Ui().edRack->setText("TAC");
  for (QWidget* start :
       {static_cast<QWidget*>(form->Ui().edRack), static_cast<QWidget*>(form->Ui().Button1)}) {
    Focus(start);
    // Go is pressed from the rack box with Return and from the button with Space. In both cases
    // one result row must appear and the focus must end in the rack box.
    QTest::keyClick(start, start == form->Ui().Button1 ? Qt::Key_Space : Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Ui().ResultItems->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form->Ui().edRack) << start;
  }
}

// The letter after the single "&" of caption, upper-cased; none when there is none.
QChar AccessKey(const QString& caption) {
  // Only the first '&' is read, so "F&ind" gives 'I'. A caption without '&', or one ending in it,
  // gives a null QChar, which the test reports as missing.
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

TEST_F(MainWindowTest, TheWindowsAccessKeysAreAllDifferentAndFindAnswersToItsOwn) {
  MainWindowUi& ui = form->Ui();
  QStringList captions;
  // The captions come from four menu titles, both buttons, both radio items and every page tab.
  for (QMenu* menu : {ui.File1, ui.Edit1, ui.Tools1, ui.Help1}) captions << menu->title();
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(ui.Button1), static_cast<QAbstractButton*>(ui.Button2),
        ui.rdgFindOptions->Item(0), ui.rdgFindOptions->Item(1)})
    captions << button->text();
  for (int page = 0; page < ui.PageControl1->count(); ++page)
    captions << ui.PageControl1->tabText(page);
  QString keys;
  for (const QString& caption : captions) {
    const QChar key = AccessKey(caption);
    EXPECT_FALSE(key.isNull()) << caption.toStdString();
    // keys holds the letters seen so far, so any repeat fails on the caption that repeats it.
    EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
    keys += key;
  }

  ui.PageControl1->setCurrentWidget(ui.TabSheet4);
  ui.edFindWord->setText("ZEBRA");
  Focus(ui.edFindWord);
  QTest::keyClick(form->windowHandle(), Qt::Key_I, Qt::AltModifier);
  // An access key presses its button a moment later, as a click would show it.
  EXPECT_TRUE(QTest::qWaitFor([&ui] { return !ui.lblFindResult->text().isEmpty(); }));
  EXPECT_EQ(ui.lblFindResult->text(), "Word found!");
}

TEST_F(MainWindowTest, MenuKeyAndShiftF10OpenTheBoardMenuAtTheSelectionInInspectMode) {
  BoardView& board = *form->Ui().Board;
  form->SetBoardSelection({3, 4, 3, 4});
  Focus(&board);
  QTest::keyClick(&board, Qt::Key_Menu);
  EXPECT_TRUE(services.popups.empty());  // edit mode has no board menu

  form->EditMode1Click();
  form->SetBoardSelection({2, 4, 3, 6});
  // The cell at column 3, row 6, the bottom-right corner of the selection. The menu must open in a
  // 3-pixel strip starting at that cell's bottom-left corner, in global coordinates.
  const QRect current = board.visualRect(board.model()->index(6, 3));
  const QRect below(board.viewport()->mapToGlobal(current.bottomLeft()), QSize(current.width(), 3));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
  for (const auto& k : keys) {
    services.popups.clear();
    QTest::keyClick(&board, k.key, k.modifiers);
    ASSERT_EQ(services.popups.size(), 1u);
    EXPECT_EQ(services.popups[0].menu, form->Ui().PopupMenu1);
    EXPECT_TRUE(below.contains(services.popups[0].global_pos));
    // Opening the menu leaves the selection as it was.
    EXPECT_EQ(form->BoardSelection(), (Selection{2, 4, 3, 6}));
  }
}

TEST_F(MainWindowTest, TabLeavesTheBoardAfterTheLastCellAndCtrlTabFromAnyCell) {
  BoardView& board = *form->Ui().Board;
  // The focus counts as inside the board when it is on the board or on any widget inside it, such
  // as an open cell editor.
  const auto in_board = [&board] {
    return QApplication::focusWidget() == &board || board.isAncestorOf(QApplication::focusWidget());
  };
  const struct {
    Selection at;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool leaves;
  } cases[] = {
      {{13, 14, 13, 14}, Qt::Key_Tab, Qt::NoModifier, false},
      {{14, 14, 14, 14}, Qt::Key_Tab, Qt::NoModifier, true},
      {{0, 0, 0, 0}, Qt::Key_Backtab, Qt::ShiftModifier, true},
      {{1, 0, 1, 0}, Qt::Key_Backtab, Qt::ShiftModifier, false},
      {{5, 5, 5, 5}, Qt::Key_Tab, Qt::ControlModifier, true},
      {{5, 5, 5, 5}, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.left);
    form->SetBoardSelection(c.at);
    Focus(&board);
    QTest::keyClick(&board, c.key, c.modifiers);
    QCoreApplication::processEvents();
    EXPECT_EQ(in_board(), !c.leaves);
  }
}

}  // namespace
}  // namespace gw::app
