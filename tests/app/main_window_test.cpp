/*
 * Tests the main window TForm1 through the MainWindowTest fixture, covering its starting state,
 * the F6 switch between edit and inspect mode, the context menus, menu captions, clipboard
 * routing, upper-casing on focus-out, the blink timer, status panels, Find, Enter handling, Exit
 * and board writes. Each test drives the form with simulated keys and mouse clicks, or by calling
 * its handlers directly. It then checks the widgets reached through Ui(), the status panels, and
 * what the fixture's services object recorded for popups, messages and the clipboard. CellCentre
 * turns a cell into a viewport point, and PaintedColour recomputes a cell's colour from its square
 * and the selection.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "app/board_painting.h"
#include "app/error_display.h"
#include "app/main_window_ui.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

// Selection colour the form takes in inspect mode, and also the colour the unselected square at
// column 14, row 0 paints with; kBlue is the selection colour back in edit mode.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The centre of cell (column, row) in the board's client coordinates.
QPoint CellCentre(const BoardView& board, int column, int row) {
  // The model indexes by (row, column) while this helper takes (column, row), so the arguments are
  // swapped here; visualRect is in viewport coordinates, which is what mouse events on
  // board.viewport() expect.
  return board.visualRect(board.model()->index(row, column)).center();
}

// The colour the board paints cell (column, row) with right now.
QColor PaintedColour(const TForm1& form, int column, int row) {
  // Recomputes the colour from the inputs BoardCellColor takes: the square at the cell, whether
  // the board selects the cell, and the form's current SelColor, so tests check colours without
  // grabbing pixels.
  return BoardCellColor(SquareAt(column, row), form.Ui().Board->IsSelected(column, row),
                        form.SelColor);
}

// A fresh window is in edit mode on the first page with the timer idle at a 200 ms interval, and
// has no rack, find word, find result or result rows; of the four panels only the mode panel holds
// text.
TEST_F(MainWindowTest, StartsInEditModeWithEverythingEmpty) {
  EXPECT_TRUE(form->Ui().EditMode1->isChecked());
  EXPECT_TRUE(form->Ui().Board->Editing());
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "EDIT");
  for (int panel : {0, 2, 3}) EXPECT_TRUE(form->StatusText(panel).isEmpty()) << panel;
  EXPECT_FALSE(form->Ui().Seiko->isActive());
  // Tag keeps the blink phase between runs; 0 means the next tick shows the text, as the blink
  // test below traces.
  EXPECT_EQ(form->Ui().Seiko->Tag, 0);
  EXPECT_EQ(form->Ui().Seiko->interval(), 200);
  EXPECT_EQ(form->Ui().PageControl1->currentWidget(), form->Ui().TabSheet1);
  EXPECT_EQ(form->Ui().rdgFindOptions->ItemIndex(), 0);
  EXPECT_TRUE(form->Ui().edRack->text().isEmpty());
  EXPECT_TRUE(form->Ui().edFindWord->text().isEmpty());
  EXPECT_TRUE(form->Ui().lblFindResult->text().isEmpty());
  EXPECT_EQ(form->Ui().ResultItems->rowCount(), 0);
  // The current cell is the whole selection and shows the system highlight.
  EXPECT_EQ(form->BoardSelection(), (Selection{0, 0, 0, 0}));
  // In the first edit mode the selection paints with the palette's Highlight, which differs from
  // the kBlue used after an F6 round trip.
  EXPECT_EQ(PaintedColour(*form, 0, 0), form->palette().color(QPalette::Highlight));
  // Column 14, row 0 is outside the selection, so this is the square's own colour.
  EXPECT_EQ(PaintedColour(*form, 14, 0), kRed);
}

// F6 flips between edit and inspect, setting SelColor to kRed and then kBlue; the selection keeps
// its bounds, and each selected cell paints in SelColor whatever its square.
TEST_F(MainWindowTest, F6SwitchesModesAndTheSelectionColour) {
  const QColor highlight = form->SelColor;
  form->SetBoardSelection({3, 0, 5, 1});  // covers a double letter and a triple letter square

  QTest::keyClick(form.get(), Qt::Key_F6);
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "INSPECT");
  EXPECT_FALSE(form->Ui().EditMode1->isChecked());
  EXPECT_FALSE(form->Ui().Board->Editing());
  EXPECT_EQ(form->SelColor, kRed);
  EXPECT_EQ(PaintedColour(*form, 3, 0), kRed);  // double letter, selected
  EXPECT_EQ(PaintedColour(*form, 5, 1), kRed);  // triple letter, selected
  // Column 6, row 1 lies just right of the selection, so it keeps its own yellow.
  EXPECT_EQ(PaintedColour(*form, 6, 1), QColor(255, 255, 0));

  QTest::keyClick(form.get(), Qt::Key_F6);
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "EDIT");
  EXPECT_TRUE(form->Ui().EditMode1->isChecked());
  EXPECT_TRUE(form->Ui().Board->Editing());
  EXPECT_EQ(form->SelColor, kBlue);
  // Back in edit mode the colour is kBlue rather than the starting Highlight, so the first-start
  // colour is not restored.
  EXPECT_NE(form->SelColor, highlight);
  // The selection survives the switch and now looks like a triple-letter square.
  EXPECT_EQ(form->BoardSelection(), (Selection{3, 0, 5, 1}));
  EXPECT_EQ(PaintedColour(*form, 3, 0), kBlue);
  // Column 1, row 5 is unselected, so equality shows the selected cells now share that square's
  // colour.
  EXPECT_EQ(PaintedColour(*form, 5, 1), PaintedColour(*form, 1, 5));
}

TEST_F(MainWindowTest, TheModeFollowsTheGridNotTheCheckMark) {
  // The check mark is cleared while the grid still edits; the click reads the grid's Editing(),
  // switches to inspect, and then sets the check mark from the new mode.
  form->Ui().EditMode1->setChecked(false);  // out of step with the grid
  form->EditMode1Click();
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "INSPECT");
  EXPECT_FALSE(form->Ui().EditMode1->isChecked());
}

TEST_F(MainWindowTest, RightClickOpensTheBoardMenuOnlyInInspectMode) {
  QWidget* client = form->Ui().Board->viewport();
  form->SetBoardSelection({2, 3, 4, 3});
  // Column 8, row 8 lies outside the selection, so an unchanged selection afterwards shows that a
  // right click does not move it.
  const QPoint at = CellCentre(*form->Ui().Board, 8, 8);

  QTest::mouseClick(client, Qt::RightButton, {}, at);
  EXPECT_TRUE(services.popups.empty());
  EXPECT_EQ(form->BoardSelection(), (Selection{2, 3, 4, 3}));

  // Switches to inspect mode, the only mode in which a right click opens PopupMenu1.
  form->EditMode1Click();
  form->SetBoardSelection({2, 3, 4, 3});
  QTest::mouseClick(client, Qt::RightButton, {}, at);
  ASSERT_EQ(services.popups.size(), 1u);
  EXPECT_EQ(services.popups[0].menu, form->Ui().PopupMenu1);
  // The recorded point is the viewport click point mapped to global coordinates, so the menu opens
  // under the cursor.
  EXPECT_EQ(services.popups[0].global_pos, client->mapToGlobal(at));
  EXPECT_EQ(form->BoardSelection(), (Selection{2, 3, 4, 3}));

  // Other buttons open nothing.
  QTest::mouseClick(client, Qt::MiddleButton, {}, at);
  // The count stays at the one popup from the earlier right click.
  EXPECT_EQ(services.popups.size(), 1u);
}

TEST_F(MainWindowTest, TheMenusCarryTheirCaptionsAndShortcuts) {
  // Each row pairs an action with its caption, where & marks the mnemonic letter, and its
  // shortcut; an empty sequence means the action has none.
  const struct {
    QAction* item;
    const char* caption;
    QKeySequence shortcut;
  } items[] = {
      {form->Ui().New1, "&New", {}},
      {form->Ui().Open1, "&Open...", {}},
      {form->Ui().Save1, "&Save", {}},
      {form->Ui().SaveAs1, "Save &As...", {}},
      {form->Ui().Exit1, "E&xit", {}},
      {form->Ui().Cut1, "Cu&t", QKeySequence("Ctrl+X")},
      {form->Ui().Copy1, "&Copy", QKeySequence("Ctrl+C")},
      {form->Ui().Paste1, "&Paste", QKeySequence("Ctrl+V")},
      {form->Ui().PasteSpecial1, "Paste &from &N*th*s*...", {}},
      {form->Ui().PastefromYd1, "Paste from &Y*d**...", {}},
      {form->Ui().EditMode1, "&Edit Mode", QKeySequence("F6")},
      {form->Ui().Index1, "&Index", {}},
      {form->Ui().About1, "&About...", {}},
      {form->Ui().NormalInspect1, "Inspect with &Rack", {}},
      {form->Ui().Fuzzylogic1, "Inspect &Possibilities", {}},
      {form->Ui().Inspectattached1, "Inspect &Attached", {}},
      {form->Ui().Solve1, "&Solve in board", {}},
  };
  for (const auto& i : items) {
    EXPECT_EQ(i.item->text(), i.caption);
    // The caption is streamed so that a failure names its row.
    EXPECT_EQ(i.item->shortcut(), i.shortcut) << i.caption;
  }
  EXPECT_TRUE(form->Ui().N1->isSeparator());
  EXPECT_TRUE(form->Ui().N2->isSeparator());
  EXPECT_TRUE(form->Ui().N4->isSeparator());
  EXPECT_EQ(form->Ui().File1->title(), "&File");
  EXPECT_EQ(form->Ui().Edit1->title(), "&Edit");
  EXPECT_EQ(form->Ui().Tools1->title(), "&Tools");
  EXPECT_EQ(form->Ui().Help1->title(), "&Help");
}

// A context-menu request on the result view opens popResult; Solve with no result row adds nothing
// and shows no message.
TEST_F(MainWindowTest, TheResultListOpensItsMenuAndSolveDoesNothing) {
  emit form->Ui().ResultView->customContextMenuRequested(QPoint(5, 5));
  ASSERT_EQ(services.popups.size(), 1u);
  EXPECT_EQ(services.popups[0].menu, form->Ui().popResult);
  form->Ui().Solve1->trigger();
  EXPECT_EQ(form->Ui().ResultItems->rowCount(), 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, ClipboardCommandsWorkOnTheFocusedEditBox) {
  // Ctrl+C copies the box's selection into the fixture's clipboard and keeps the text, Ctrl+X
  // removes it, and Ctrl+V inserts at the cursor.
  Focus(form->Ui().edRack);
  form->Ui().edRack->setText("QUIZ");
  form->Ui().edRack->selectAll();
  QTest::keyClick(form->Ui().edRack, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(services.clipboard, "QUIZ");
  EXPECT_EQ(form->Ui().edRack->text(), "QUIZ");

  // Selects two characters from position 1 of QUIZ, that is UI, leaving QZ after the cut.
  form->Ui().edRack->setSelection(1, 2);
  QTest::keyClick(form->Ui().edRack, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(services.clipboard, "UI");
  EXPECT_EQ(form->Ui().edRack->text(), "QZ");

  // TabSheet4 is made current before edFindWord is focused, as the other tests here also do before
  // using that box.
  Focus(form->Ui().PageControl1);
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet4);
  Focus(form->Ui().edFindWord);
  form->Ui().edFindWord->setText("AB");
  form->Ui().edFindWord->setCursorPosition(1);
  // Pastes UI at the cursor after the A in AB, giving AUIB.
  QTest::keyClick(form->Ui().edFindWord, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->Ui().edFindWord->text(), "AUIB");
}

TEST_F(MainWindowTest, ClipboardCommandsLeaveOtherControlsAlone) {
  // The Q at column 0, row 0 and the kept clipboard text show that the board ignores clipboard
  // keys and Cut1Click: clipboard_writes stays 0 and no cell changes.
  form->BoardCells().SetCell(0, 0, "Q");
  services.clipboard = "keep";
  Focus(form->Ui().Board);
  for (Qt::Key key : {Qt::Key_X, Qt::Key_C, Qt::Key_V})
    QTest::keyClick(form->Ui().Board, key, Qt::ControlModifier);
  form->Cut1Click();
  EXPECT_EQ(services.clipboard, "keep");
  EXPECT_EQ(services.clipboard_writes, 0);
  EXPECT_EQ(form->BoardCells().Cell(0, 0), "Q");
  // Reads the stored board rather than the view, so a paste landing beside the current cell would
  // show here.
  EXPECT_EQ(form->BoardCells().Board().Cell(1, 0), "");
}

TEST_F(MainWindowTest, PasteReachesTheBoardsCellEditor) {
  Focus(form->Ui().Board);
  // F2 opens the cell editor on the current cell, column 0, row 0.
  QTest::keyClick(form->Ui().Board, Qt::Key_F2);
  QLineEdit* editor = form->Ui().Board->CellEditor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  services.clipboard = "w";
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Return);
  // Lets queued events from the commit run before the cell is read.
  QCoreApplication::processEvents();
  // The pasted w is stored in upper case.
  EXPECT_EQ(form->BoardCells().Cell(0, 0), "W");
}

TEST_F(MainWindowTest, LeavingAnEditBoxUpperCasesOnlyLetters) {
  // Each case is typed into both edRack and edFindWord and left with Tab; only a to z become
  // capitals, so digits, #, spaces and the non-ASCII letter stay as typed, and empty stays empty.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"abc#d", "ABC#D"}, {"a1 b2 #", "A1 B2 #"},
      {"MiXeD", "MIXED"}, {"\xE9t\xE9", "\xE9T\xE9"},  // only a-z change
      {"", ""},
  };
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet4);
  for (const auto& c : cases) {
    for (EditBox* box : {form->Ui().edRack, form->Ui().edFindWord}) {
      Focus(box);
      // fromLatin1 turns each byte into one character, so the non-ASCII byte stays a single
      // character outside a to z.
      box->setText(QString::fromLatin1(c.typed));
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
      EXPECT_FALSE(box->hasFocus());
    }
  }
}

TEST_F(MainWindowTest, AMenuOpeningIsNoExit) {
  Focus(form->Ui().edRack);
  form->Ui().edRack->setText("abc");
  // A focus-out with PopupFocusReason, as when a menu opens, keeps the lower-case text.
  QFocusEvent popup_opened(QEvent::FocusOut, Qt::PopupFocusReason);
  QCoreApplication::sendEvent(form->Ui().edRack, &popup_opened);
  EXPECT_EQ(form->Ui().edRack->text(), "abc");
}

TEST_F(MainWindowTest, BlinkAlternatesAndKeepsItsPhaseWhenStopped) {
  // Each SeikoTimer tick flips the blink panel between the text and empty, starting with the text;
  // StopBlink keeps the phase in Tag, so after three ticks (text, empty, text) Tag is 1 and the
  // next run begins by clearing.
  form->SetBlinkText("Searching...");
  form->StartBlink();
  EXPECT_TRUE(form->Ui().Seiko->isActive());

  form->SeikoTimer();
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "Searching...");
  form->SeikoTimer();
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "");
  form->SeikoTimer();
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "Searching...");

  form->StopBlink();
  EXPECT_FALSE(form->Ui().Seiko->isActive());
  EXPECT_EQ(form->Ui().Seiko->Tag, 1);
  // The next blink starts with the half the last one did not reach: clearing.
  form->SetBlinkText("Inspecting...");
  form->StartBlink();
  form->SeikoTimer();
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "");
  form->SeikoTimer();
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "Inspecting...");
}

TEST_F(MainWindowTest, TheBlinkTicksThroughTheEventLoop) {
  form->SetBlinkText("Checking...");
  QSignalSpy ticks(form->Ui().Seiko, &QTimer::timeout);
  form->StartBlink();
  // Waits up to 2000 ms, ten times the 200 ms interval, for a real timeout, so the tick comes from
  // the event loop rather than from a direct SeikoTimer call.
  ASSERT_TRUE(ticks.wait(2000));
  EXPECT_EQ(form->StatusText(TForm1::kBlinkPanel), "Checking...");
  form->StopBlink();
}

TEST_F(MainWindowTest, StatusPanelsOutsideTheBarAreAnError) {
  // Panels 0 to 3 exist; an index below or above that range throws CommandError instead of
  // writing.
  EXPECT_THROW(form->SetStatusText(4, "x"), CommandError);
  EXPECT_THROW(form->SetStatusText(-1, "x"), CommandError);
  // kTimePanel is panel 3, as the read-back by number shows.
  form->SetStatusText(TForm1::kTimePanel, "0 (s) 15 (ms)");
  EXPECT_EQ(form->StatusText(3), "0 (s) 15 (ms)");
}

TEST_F(MainWindowTest, FindLooksTheWordUp) {
  // Lookup ignores case, so cat is found, and matches whole words only, so the prefix CA is not;
  // the word box keeps its text and no blink starts or shows.
  const struct {
    const char* word;
    const char* result;
  } cases[] = {
      {"ZEBRA", "Word found!"},
      {"cat", "Word found!"},
      {"COW", "Word not found!"},
      {"CA", "Word not found!"},
  };
  for (const auto& c : cases) {
    form->Ui().edFindWord->setText(c.word);
    form->Ui().Button2->click();
    EXPECT_EQ(form->Ui().lblFindResult->text(), c.result) << c.word;
    EXPECT_EQ(form->Ui().edFindWord->text(), c.word);
    EXPECT_TRUE(form->BlinkText.isEmpty());
    EXPECT_FALSE(form->Ui().Seiko->isActive());
    EXPECT_TRUE(form->StatusText(TForm1::kBlinkPanel).isEmpty());
  }
}

TEST_F(MainWindowTest, FindWithOnlyBlanksChangesNothing) {
  // The earlier result and blink text are set first, so a blank search that touched them would
  // show.
  form->Ui().lblFindResult->setText("Word found!");
  form->SetBlinkText("Searching...");
  // An empty string, spaces, and a tab with a space each count as blank.
  for (const char* blank : {"", "   ", "\t "}) {
    form->Ui().edFindWord->setText(blank);
    form->Ui().Button2->click();
    EXPECT_EQ(form->Ui().lblFindResult->text(), "Word found!");
    EXPECT_EQ(form->BlinkText, "Searching...");
    EXPECT_FALSE(form->Ui().Seiko->isActive());
  }
}

TEST_F(MainWindowTest, EnterPressesGoFromBothEditBoxes) {
  // Enter in either edit box clicks Button1, even in the find box; Button2 stays unclicked and the
  // find result stays empty.
  QSignalSpy go(form->Ui().Button1, &QPushButton::clicked);
  QSignalSpy find(form->Ui().Button2, &QPushButton::clicked);
  form->Ui().edFindWord->setText("CAT");
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet4);
  for (EditBox* box : {form->Ui().edRack, form->Ui().edFindWord}) {
    Focus(box);
    QTest::keyClick(box, Qt::Key_Return);
  }
  EXPECT_EQ(go.count(), 2);
  EXPECT_EQ(find.count(), 0);
  EXPECT_TRUE(form->Ui().lblFindResult->text().isEmpty());

  // A focused button is pressed by Enter itself.
  Focus(form->Ui().Button2);
  QTest::keyClick(form->Ui().Button2, Qt::Key_Return);
  EXPECT_EQ(find.count(), 1);
  // The find then runs on the CAT still in edFindWord.
  EXPECT_EQ(form->Ui().lblFindResult->text(), "Word found!");
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndStopsTheBlink) {
  // A result row and a running blink are set up so that Exit can be seen to clear the rows and
  // stop the timer besides hiding the window, with no message shown.
  std::vector<ResultRow> rows{{"CAT", 5, 3, RowImage::kWord}};
  form->Ui().ResultItems->Append(rows);
  form->SetBlinkText("Searching...");
  form->StartBlink();
  form->Ui().Exit1->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Ui().Seiko->isActive());
  EXPECT_EQ(form->Ui().ResultItems->rowCount(), 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, BoardWritesAndSelectionForOtherCommands) {
  // SetCell writes the model the board view shows, at model index (row 7, column 7); Clear resets
  // the cells to an empty BoardModel but leaves the selection as it was.
  form->BoardCells().SetCell(7, 7, "A");
  EXPECT_EQ(form->BoardCells().Board().Cell(7, 7), "A");
  EXPECT_EQ(form->Ui().Board->model()->data(form->Ui().Board->model()->index(7, 7)).toString(),
            "A");
  form->SetBoardSelection({7, 7, 11, 7});
  EXPECT_EQ(form->BoardSelection(), (Selection{7, 7, 11, 7}));
  form->BoardCells().Clear();
  EXPECT_EQ(form->BoardCells().Board(), BoardModel{});
  EXPECT_EQ(form->BoardSelection(), (Selection{7, 7, 11, 7}));
}

}  // namespace
}  // namespace gw::app
