// Tools > Best Moves and its page end to end in a window over a small
// dictionary: the listing, the preview, placing a move, "Solve in board", and
// Edit > Undo and Redo of placements and cell edits.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>

#include "app/engine_builder.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/text_convert.h"
#include "app_test_support.h"
#include "core/move.h"
#include "core/play_position.h"
#include "core/search_index.h"

namespace gw::app {
namespace {

// Four words, each ended by CR LF; every move the tests expect is built from these.
constexpr char kDictionary[] = "CAT\r\nCATS\r\nHAT\r\nOH\r\n";

using testing::ShownMessage;

// What a row of the Moves page shows.
struct ShownMove {
  // Word as listed; a lower-case letter marks one played with the blank, as in CATs.
  std::string word;
  // Parsed from column 1 with std::stoi, so a non-numeric cell throws and fails the test.
  int points;
  // Across moves read row number then column letter, so CAT at columns 6 to 8 of row 7 is 8G; down
  // moves read column letter then row, so column 7 from row 6 is H7.
  std::string place;
  // Rack tiles the move does not use, in capitals with # for the blank; empty when all tiles are
  // placed.
  std::string leave;
  bool operator==(const ShownMove&) const = default;
};

// gtest calls this to print a ShownMove in failure messages.
void PrintTo(const ShownMove& m, std::ostream* out) {
  *out << '{' << m.word << ", " << m.points << ", " << m.place << ", \"" << m.leave << "\"}";
}

class MovesCommandsTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    folder.Write("twx.txt", kDictionary);
    // Runs after the dictionary file is written, so the file is already there when the base SetUp
    // starts the window.
    MainWindowTest::SetUp();
  }

  // CAT across row 8 from column G, over the centre.
  void PutCatAcross() {
    // Columns 6, 7 and 8 of row 7 get C, A and T, which is row 8, columns G to I, in place
    // notation.
    for (int i = 0; i < 3; ++i) form->BoardCells().SetCell(6 + i, 7, std::string(1, "CAT"[i]));
  }

  void RunBestMoves(const char* rack) {
    form->Ui().edRack->setText(rack);
    // The rack is set first because BestMoves1 is disabled while the rack is blank.
    form->Ui().BestMoves1->trigger();
  }

  std::vector<ShownMove> Shown() const {
    std::vector<ShownMove> shown;
    const MoveModel& items = *form->Ui().MoveItems;
    // Reads rows in the model's current order, so the result reflects any header sort.
    for (int row = 0; row < items.rowCount(); ++row) {
      auto text = [&](int column) { return ToText(items.index(row, column).data().toString()); };
      shown.push_back({text(0), std::stoi(text(1)), text(2), text(3)});
    }
    return shown;
  }

  void SelectMove(int row) {
    // Making a row current is what drives the preview.
    form->Ui().MoveList->setCurrentIndex(form->Ui().MoveItems->index(row, 0));
  }

  std::string CellText(int column, int row) const { return form->BoardCells().Cell(column, row); }
};

TEST_F(MovesCommandsTest, BestMovesListsEveryMoveBestFirstWithPlaceAndLeave) {
  // CAT lies across or down through the centre; with rack s#, CATS using the real S leads on 6
  // points, ahead of CATs using the blank on 5.
  const struct {
    const char* name;
    Selection cat;  // where CAT lies
    std::vector<ShownMove> moves;
  } cases[] = {
      // The blank's S scores nothing; the leave keeps the tile not placed.
      {"across", {6, 7, 8, 7}, {{"CATS", 6, "8G", "#"}, {"CATs", 5, "8G", "S"}}},
      {"down", {7, 6, 7, 8}, {{"CATS", 6, "H7", "#"}, {"CATs", 5, "H7", "S"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->BoardCells().Clear();
    for (int i = 0; i < 3; ++i) {
      // Left equal to right marks a vertical CAT.
      const bool down = c.cat.left == c.cat.right;
      form->BoardCells().SetCell(c.cat.left + (down ? 0 : i), c.cat.top + (down ? i : 0),
                                 std::string(1, "CAT"[i]));
    }
    form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet1);
    // The lower-case s in the rack is still a real S tile, as the leaves show in capitals.
    RunBestMoves("s#");
    EXPECT_EQ(Shown(), c.moves);
    // The command switches to TabSheet2 to show the list.
    EXPECT_EQ(form->Ui().PageControl1->currentWidget(), form->Ui().TabSheet2);
    EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "Found: 2 moves...");
    // Matches seconds of one or two digits and milliseconds of one to three, such as 0 (s) 15
    // (ms).
    static const QRegularExpression kTime(
        QStringLiteral("^[0-9]{1,2} \\(s\\) [0-9]{1,3} \\(ms\\)$"));
    EXPECT_TRUE(kTime.match(form->StatusText(TForm1::kTimePanel)).hasMatch());
    EXPECT_FALSE(form->Ui().Seiko->isActive());
    EXPECT_TRUE(form->StatusText(TForm1::kBlinkPanel).isEmpty());
    EXPECT_TRUE(form->Ui().BestMoves1->isEnabled());
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(MovesCommandsTest, NoMoveGivesAnEmptyListAndACountOfNone) {
  PutCatAcross();
  // With only Q nothing fits, and the count reads 0 rather than staying empty.
  RunBestMoves("Q");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "Found: 0 moves...");
}

TEST_F(MovesCommandsTest, BestMovesWaitsForTheWordGraphBuiltInTheBackground) {
  // A restart just before: the command has to wait for the new build.
  form->DictionaryChanged();
  // Ready() is null while the build runs; the command waits until it is not, then lists CAT from
  // TAC on the empty board.
  EXPECT_EQ(form->Engines().Ready(), nullptr);
  RunBestMoves("TAC");
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().front().word, "CAT");
  EXPECT_NE(form->Engines().Ready(), nullptr);
}

TEST_F(MovesCommandsTest, BestMovesIsEnabledOnlyWithARack) {
  PutCatAcross();
  // With an empty rack the action is disabled, so F9 from the board lists nothing.
  EXPECT_FALSE(form->Ui().BestMoves1->isEnabled());
  Focus(form->Ui().Board);
  QTest::keyClick(form->Ui().Board, Qt::Key_F9);
  EXPECT_TRUE(Shown().empty());

  form->Ui().edRack->setText("S");
  EXPECT_TRUE(form->Ui().BestMoves1->isEnabled());
  QTest::keyClick(form->Ui().Board, Qt::Key_F9);
  // With rack S the only move is CATS, which uses the whole rack, so the leave is empty.
  EXPECT_EQ(Shown(), (std::vector<ShownMove>{{"CATS", 6, "8G", ""}}));

  // A rack of only spaces counts as empty and disables the action again.
  form->Ui().edRack->setText("  ");
  EXPECT_FALSE(form->Ui().BestMoves1->isEnabled());
}

TEST_F(MovesCommandsTest, ARefusedBoardOrRackShowsItsLineInAMessageBox) {
  // Each case shows exactly one warning with the expected text and no moves; AB in one cell is
  // refused with BoardRefusalText for that cell, and eight letters or a digit give the rack line.
  const struct {
    const char* name;
    const char* rack;
    const char* odd_cell;  // put at column 2, row 3 when set
    std::string text;
  } cases[] = {
      {"board", "S", "AB", BoardRefusalText({2, 3})},
      {"rack of eight", "ABCDEFGH", nullptr, "A rack is 1 to 7 letters, # for a blank."},
      {"rack with a digit", "A1", nullptr, "A rack is 1 to 7 letters, # for a blank."},
  };
  PutCatAcross();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    // Resets column 2, row 3 when the case has no odd cell, so a bad cell left by an earlier case
    // cannot cause the refusal.
    form->BoardCells().SetCell(2, 3, c.odd_cell == nullptr ? "" : c.odd_cell);
    RunBestMoves(c.rack);
    const ShownMessage expected{"Gridwright", FromText(c.text), MessageIcon::kWarning};
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{expected});
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(form->Ui().Seiko->isActive());
  }
}

TEST_F(MovesCommandsTest, SelectingAMovePreviewsItsTilesWithoutPlacingThem) {
  PutCatAcross();
  RunBestMoves("S#");
  // The best move shows at once, and the list takes the keys.
  ASSERT_EQ(form->PreviewTiles().size(), 1u);
  EXPECT_EQ(form->PreviewTiles()[0].letter, 'S');
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().MoveList);
  // Row 1 is CATs, so its blank tile shows as lower-case s at column 9, row 7, while the cell
  // itself stays empty.
  SelectMove(1);
  ASSERT_EQ(form->PreviewTiles().size(), 1u);
  EXPECT_EQ(form->PreviewTiles()[0].column, 9);
  EXPECT_EQ(form->PreviewTiles()[0].row, 7);
  EXPECT_EQ(form->PreviewTiles()[0].letter, 's');
  EXPECT_EQ(CellText(9, 7), "");

  // The preview shows only with its page.
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet1);
  EXPECT_TRUE(form->PreviewTiles().empty());
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet2);
  EXPECT_EQ(form->PreviewTiles().size(), 1u);
}

TEST_F(MovesCommandsTest, EnterDoubleClickAndSolvePlaceTheMoveAndLeaveTheRest) {
  // Each way places the current row 1, CATs; the double-click aims at row 1's rectangle.
  const struct {
    const char* name;
    std::function<void(TForm1&)> place;
  } ways[] = {
      {"enter",
       [](TForm1& window) {
         Focus(window.Ui().MoveList);
         QTest::keyClick(window.Ui().MoveList, Qt::Key_Return);
       }},
      {"double-click",
       [](TForm1& window) {
         const QRect row = window.Ui().MoveList->visualRect(window.Ui().MoveItems->index(1, 0));
         QTest::mouseDClick(window.Ui().MoveList->viewport(), Qt::LeftButton, {}, row.center());
       }},
      {"solve in board", [](TForm1& window) { window.Ui().Solve1->trigger(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    form->BoardCells().Clear();
    PutCatAcross();
    RunBestMoves("S#");
    SelectMove(1);
    // Spied so that an Enter that also reached Button1 would be counted.
    const QSignalSpy go(form->Ui().Button1, &QPushButton::clicked);
    way.place(*form);
    // The blank's letter goes down in lower case; the rack keeps the real S.
    EXPECT_EQ(CellText(9, 7), "s");
    EXPECT_EQ(form->Ui().edRack->text(), "S");
    EXPECT_TRUE(form->PreviewTiles().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(form->StatusText(TForm1::kProgressPanel).isEmpty());
    EXPECT_EQ(go.count(), 0);  // Enter pressed no "&Go"
  }
}

TEST_F(MovesCommandsTest, UndoAndRedoTakeBackAndRepeatAPlacement) {
  // PlaceMove(0) lays CATS with the real S, leaving # in the rack; Undo puts back both the cell
  // and the rack, and Redo lays the move again.
  PutCatAcross();
  RunBestMoves("S#");
  form->PlaceMove(0);
  ASSERT_EQ(CellText(9, 7), "S");
  ASSERT_EQ(form->Ui().edRack->text(), "#");

  form->Ui().Undo1->trigger();
  EXPECT_EQ(CellText(9, 7), "");
  EXPECT_EQ(form->Ui().edRack->text(), "S#");
  form->Ui().Redo1->trigger();
  EXPECT_EQ(CellText(9, 7), "S");
  EXPECT_EQ(form->Ui().edRack->text(), "#");

  // Ctrl+Z from the board undoes the placement.
  Focus(form->Ui().Board);
  QTest::keyClick(form->Ui().Board, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CellText(9, 7), "");
}

TEST_F(MovesCommandsTest, UndoAndRedoTakeBackAndRepeatACellEdit) {
  // The cell editor writes through the model.
  QAbstractItemModel& cells = form->BoardCells();
  // index(3, 2) is row 3, column 2, read back as CellText(2, 3); each setData is its own undo
  // step, so two undos go to Q and then empty, and two redos return X.
  cells.setData(cells.index(3, 2), QStringLiteral("Q"));
  cells.setData(cells.index(3, 2), QStringLiteral("X"));
  form->Undo1Click();
  EXPECT_EQ(CellText(2, 3), "Q");
  form->Undo1Click();
  EXPECT_EQ(CellText(2, 3), "");
  form->Redo1Click();
  form->Redo1Click();
  EXPECT_EQ(CellText(2, 3), "X");

  // A new board starts a new history.
  form->Ui().New1->trigger();
  // With no history left, this undo cannot bring back X.
  form->Undo1Click();
  EXPECT_EQ(CellText(2, 3), "");
}

TEST_F(MovesCommandsTest, CtrlZInAnEditBoxUndoesItsOwnText) {
  // Ctrl+Z in edRack undoes the typed AB, and the Q written on the board stays.
  QAbstractItemModel& cells = form->BoardCells();
  cells.setData(cells.index(3, 2), QStringLiteral("Q"));
  Focus(form->Ui().edRack);
  QTest::keyClicks(form->Ui().edRack, "AB");
  QTest::keyClick(form->Ui().edRack, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Ui().edRack->text(), "");
  EXPECT_EQ(CellText(2, 3), "Q");
  // The menu item does the same while the box has something to undo.
  QTest::keyClicks(form->Ui().edRack, "C");
  // Undo1Click goes to the box while it has typing to undo, leaving the board's Q.
  form->Undo1Click();
  EXPECT_EQ(form->Ui().edRack->text(), "");
  EXPECT_EQ(CellText(2, 3), "Q");
}

TEST_F(MovesCommandsTest, MovesFoundForAnotherBoardOrRackAreDropped) {
  // A board tile or a new rack letter after the search empties the list, the preview and the
  // count; afterwards PlaceMove(0) changes neither the cell nor the rack.
  const struct {
    const char* name;
    std::function<void(TForm1&)> change;
    bool dropped;
    const char* square;  // after the change, where the best move would put its S
  } cases[] = {
      {"a tile typed on the board", [](TForm1& f) { f.BoardCells().SetCell(9, 7, "Z"); }, true,
       "Z"},
      {"a tile typed into the rack", [](TForm1& f) { QTest::keyClicks(f.Ui().edRack, "x"); }, true,
       ""},
      // Leaving the rack box writes its letters in capitals: the same rack.
      {"the rack put in capitals", [](TForm1& f) { f.Ui().edRack->setText("S"); }, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->BoardCells().Clear();
    PutCatAcross();
    RunBestMoves("s");
    ASSERT_FALSE(Shown().empty());
    ASSERT_FALSE(form->PreviewTiles().empty());
    c.change(*form);
    EXPECT_EQ(Shown().empty(), c.dropped);
    EXPECT_EQ(form->PreviewTiles().empty(), c.dropped);
    EXPECT_EQ(form->StatusText(TForm1::kProgressPanel).isEmpty(), c.dropped);
    if (!c.dropped) continue;
    const std::string rack = ToText(form->Ui().edRack->text());
    form->PlaceMove(0);  // nothing left to place
    EXPECT_EQ(CellText(9, 7), c.square);
    // The rack is compared with its value just before, since placing nothing must not take tiles
    // from it.
    EXPECT_EQ(ToText(form->Ui().edRack->text()), rack);
  }
}

TEST_F(MovesCommandsTest, DroppedMovesLeaveTheCountOfALaterSearch) {
  PutCatAcross();
  RunBestMoves("S");
  form->Ui().Button1->click();  // the rack search writes its own count
  const QString searched = form->StatusText(TForm1::kProgressPanel);
  ASSERT_FALSE(searched.contains("moves"));
  // Dropping the moves must not clear the panel, which now holds the rack search's text.
  form->BoardCells().SetCell(9, 7, "Z");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), searched);
}

TEST_F(MovesCommandsTest, SolveInBoardLaysAnInspectedWordIntoItsSegment) {
  // ?AT across row 8 from column D.
  form->BoardCells().SetCell(4, 7, "A");
  form->BoardCells().SetCell(5, 7, "T");
  // The window starts in edit mode, so this click switches to inspect mode.
  form->EditMode1Click();
  // Selects columns 3 to 5 of row 7: the empty cell, then A and T.
  form->SetBoardSelection({3, 7, 5, 7});
  form->Ui().edRack->setText("HC");
  form->NormalInspect1Click();
  ASSERT_EQ(form->Ui().ResultItems->rowCount(), 2);  // CAT, HAT
  // Row 1 is HAT, so Solve writes its H into the empty cell at column 3.
  form->Ui().ResultView->setCurrentIndex(form->Ui().ResultItems->index(1, 0));
  form->Solve1Click();
  EXPECT_EQ(CellText(3, 7), "H");
  form->Undo1Click();
  EXPECT_EQ(CellText(3, 7), "");

  // The rack search's words have no place on the board.
  form->Ui().edRack->setText("OH");
  form->Button1Click();
  ASSERT_GT(form->Ui().ResultItems->rowCount(), 0);
  form->Ui().ResultView->setCurrentIndex(form->Ui().ResultItems->index(0, 0));
  // Rows from the rack search have no board segment, so Solve leaves the cell empty.
  form->Solve1Click();
  EXPECT_EQ(CellText(3, 7), "");
}

TEST_F(MovesCommandsTest, HeaderClicksSortTheMovesAsTheResultsListSorts) {
  // A header click sorts by that column, descending on the first click and ascending on a repeat;
  // only the sorted column shows kSortUp, and the current index moves with its row.
  PutCatAcross();
  RunBestMoves("S#");
  SelectMove(0);  // CATS
  QHeaderView& header = *form->Ui().MoveList->header();
  emit header.sectionClicked(3);  // Leave, descending: S before #
  EXPECT_EQ(Shown().front().leave, "S");
  EXPECT_EQ(form->Ui().MoveItems->HeaderImage(3), ImageIndex(RowImage::kSortUp));
  EXPECT_EQ(form->Ui().MoveList->currentIndex().row(), 1);  // the selection follows its row
  emit header.sectionClicked(1);                            // Points, descending
  EXPECT_EQ(Shown().front().word, "CATS");
  EXPECT_EQ(form->Ui().MoveItems->HeaderImage(3), -1);
  emit header.sectionClicked(1);  // Points, ascending
  EXPECT_EQ(Shown().front().word, "CATs");
}

TEST_F(MovesCommandsTest, TabReachesTheMovesListFromItsPage) {
  // The Moves tab is at index 2; Tab from the page control goes to MoveList, then to edRack.
  EXPECT_EQ(form->Ui().PageControl1->tabText(2), "&Moves");
  form->Ui().PageControl1->setCurrentWidget(form->Ui().TabSheet2);
  Focus(form->Ui().PageControl1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().MoveList);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Ui().edRack);
}

TEST(EngineBuilderTest, ARestartDropsTheEnginesOfTheDictionaryBefore) {
  // After two restarts in a row, only the engines built from the second dictionary become Ready,
  // with one token for its single word, and Building() is false once they are.
  EngineBuilder builder;
  builder.Restart(Dictionary({"OLD"}));
  builder.Restart(Dictionary({"NEW"}));
  EXPECT_TRUE(builder.Building());
  while (builder.Ready() == nullptr) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_TRUE(builder.Ready()->graph.Contains("NEW"));
  EXPECT_FALSE(builder.Ready()->graph.Contains("OLD"));
  EXPECT_EQ(builder.Ready()->index.TokenCount(), 1u);
  EXPECT_FALSE(builder.Building());
}

}  // namespace
}  // namespace gw::app
