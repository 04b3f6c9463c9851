/*
 * Checks the unseen-tiles label under the rack. The tests cover where the label sits, that its
 * font shrinks until the whole line fits, that it follows every rack and board change, and that
 * too many of a letter turns it into a warning. Most expected text comes from LineFor, which runs
 * the core CountUnseen and UnseenLine on a board and rack, so the label is compared with the
 * core's answer. DataBoard loads the stored board files, so an open or a paste can be checked
 * against the board it should yield.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app_test_support.h"
#include "core/board_file.h"
#include "core/unseen_tiles.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

// The line the window should show for this board and rack.
QString LineFor(const BoardModel& board, const std::string& rack) {
  return QString::fromLatin1(UnseenLine(CountUnseen(board, rack)));
}

BoardModel DataBoard(const char* name) {
  BoardFileRead read = ReadBoardFile(std::string(GRIDWRIGHT_TEST_DATA "/") + name);
  EXPECT_TRUE(read.board.has_value()) << name;
  // The EXPECT above records a failure but does not stop the test, so an empty board is returned
  // to let it run on.
  return read.board.value_or(BoardModel{});
}

class UnseenLineTest : public MainWindowTest {
 protected:
  QString Shown() const { return form->Ui().lblUnseen->text(); }
  // Any non-empty style sheet counts as the warning look; the text itself is not checked here.
  bool ShownAsWarning() const { return !form->Ui().lblUnseen->styleSheet().isEmpty(); }
};

TEST_F(UnseenLineTest, StartsWithTheWholeSetUnderTheRack) {
  EXPECT_EQ(form->Ui().lblUnseen->parentWidget(), form->Ui().Panel3);
  EXPECT_TRUE(Shown().startsWith("Unseen 100: AAAAAAAAA BB CC DDDD EEEEEEEEEEEE "));
  EXPECT_TRUE(Shown().endsWith(" Z ##; bag 93"));
  EXPECT_FALSE(ShownAsWarning());
  // Below the rack box, "&Go" and the options, not over them.
  const int below = form->Ui().rdgFindOptions->geometry().bottom();
  EXPECT_GT(form->Ui().lblUnseen->geometry().top(), below);
  // The whole line shows: the font shrinks until it fits.
  const QLabel& label = *form->Ui().lblUnseen;
  const QRect needed =
      QFontMetrics(label.font())
          .boundingRect(QRect(0, 0, label.width(), 1000), Qt::TextWordWrap, Shown());
  EXPECT_LE(needed.height(), label.height());
  // The label is smaller than 11 pixels only if the font was shrunk to fit the line.
  EXPECT_LT(label.font().pixelSize(), 11);
}

TEST_F(UnseenLineTest, FollowsEveryChangeOfTheRackAndTheBoard) {
  QTest::keyClicks(form->Ui().edRack, "qz#");
  EXPECT_EQ(Shown(), LineFor(BoardModel{}, "QZ#"));
  EXPECT_TRUE(Shown().startsWith("Unseen 97: "));

  form->BoardCells().SetCell(7, 7, "J");
  form->BoardCells().SetCell(8, 7, "a");  // a blank
  // Two tiles placed after the three rack tiles: 100 - 3 - 2 = 95.
  EXPECT_TRUE(Shown().startsWith("Unseen 95: "));
  EXPECT_FALSE(Shown().contains("#"));  // both blanks are seen

  // The cell editor writes through the table's edit role.
  form->BoardCells().setData(form->BoardCells().index(7, 9), "X");
  EXPECT_TRUE(Shown().startsWith("Unseen 94: "));

  form->Ui().New1->trigger();
  // New empties the board but keeps the rack the user typed.
  EXPECT_EQ(Shown(), LineFor(BoardModel{}, "qz#"));

  services.file_answers.push_back(GRIDWRIGHT_TEST_DATA "/nth_page.gam");
  form->Ui().Open1->trigger();
  EXPECT_EQ(Shown(), LineFor(DataBoard("nth_page.gam"), "QZ#"));

  QFile page(GRIDWRIGHT_TEST_DATA "/yd_page.html");
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  services.clipboard = QString::fromLatin1(page.readAll());
  form->Ui().PastefromYd1->trigger();
  // The paste must yield the same board as the stored yd_page.gam.
  EXPECT_EQ(Shown(), LineFor(DataBoard("yd_page.gam"), "QZ#"));

  form->Ui().edRack->clear();
  EXPECT_EQ(Shown(), LineFor(DataBoard("yd_page.gam"), ""));
}

TEST_F(UnseenLineTest, MoreOfALetterThanTheSetHoldsIsAWarningInTheLine) {
  form->BoardCells().SetCell(0, 0, "Z");
  form->BoardCells().SetCell(1, 0, "QQ");
  form->Ui().edRack->setText("ZQ##x#");
  // One Z and two Q on the board plus six rack tiles: Q 2+1, Z 1+1 and three blanks, each over
  // what the set holds.
  EXPECT_TRUE(Shown().endsWith("; too many tiles: Q 3 of 1, Z 2 of 1, # 3 of 2"));
  // The nine counted tiles give 100 - 9 = 91.
  EXPECT_TRUE(Shown().startsWith("Unseen 91: "));
  EXPECT_TRUE(ShownAsWarning());
  EXPECT_EQ(form->Ui().lblUnseen->toolTip(), Shown());

  form->Ui().edRack->clear();
  form->BoardCells().Clear();
  // Emptying both rack and board must clear the warning look again.
  EXPECT_FALSE(ShownAsWarning());
}

}  // namespace
}  // namespace gw::app
