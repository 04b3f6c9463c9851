/*
 * Tests the two clipboard import commands, "Y" (PastefromYd1) and "N" (PasteSpecial1), which read
 * a web page from the clipboard and rebuild the board from its tiles table. Each case first sets
 * up an earlier board with a letter, a file name, a caption and running credits. It then triggers
 * one command and checks the messages, the beeps and the resulting board file bytes. Both a
 * successful import and a failed one leave an untitled new board. An empty clipboard or a page
 * with no tiles table leaves everything as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <string>

#include "app_test_support.h"
#include "core/board_file.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;
using testing::ShownMessage;

// A file that cannot be opened records a test failure and gives an empty array, because readAll on
// an unopened QFile returns nothing.
QByteArray DataFile(const char* name) {
  QFile file(QStringLiteral(GRIDWRIGHT_TEST_DATA "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The bytes of a board with no letters, used to build the expected board files.
std::string EmptyBoardFile() {
  return BoardFileBytes(BoardModel{});
}

// A page whose first table shows the squares as pictures: the first sources
// given, then empty squares up to 225.
QString PageOfPictures(const QStringList& first_sources) {
  // 225 squares make the 15 by 15 board. Squares past the given sources are filled with the
  // "/tiles/empty.gif" picture, which the last check of ThePageIsReadAsEightBitText expects to
  // read as an empty cell.
  QString page = "<html><body><table>";
  for (int square = 0; square < 225; ++square)
    page += "<td><img src=\"" +
            (square < first_sources.size() ? first_sources[square] : QString("/tiles/empty.gif")) +
            "\"></td>";
  return page + "</table></body></html>";
}

class ImportCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Maps the letters used in the case tables to the two Edit menu actions. Command reads them
    // with at(), so an unknown name throws instead of yielding a null action.
    commands = {{"Y", form->Ui().PastefromYd1}, {"N", form->Ui().PasteSpecial1}};
  }
  // Gives every later check something that could be lost: a letter at (6, 7), a named file shown
  // in the caption, and running credits. Messages and beeps are cleared so only the command's own
  // output is counted.
  void StartFromEarlierBoard() {
    form->BoardCells().SetCell(6, 7, "C");
    form->FileName = "/games/earlier.gam";
    form->SetCaptionFileName(form->FileName);
    form->CreditsRunning = true;
    services.messages.clear();
    services.beeps = 0;
  }
  // After an import, successful or not, the window counts as a new board: no file name, an
  // untitled caption and stopped credits.
  void ExpectNewBoardState() const {
    EXPECT_TRUE(form->FileName.isEmpty());
    EXPECT_EQ(form->windowTitle(), "Gridwright [untitled]");
    EXPECT_FALSE(form->CreditsRunning);
  }
  QAction* Command(const std::string& name) const { return commands.at(name); }

  std::map<std::string, QAction*> commands;
};

TEST_F(ImportCommandsTest, PagesOfBothKindsGiveTheirBoardAndMessage) {
  const struct {
    const char* page;
    const char* command;  // Y: the first page kind, N: the second
    const char* message;
    std::string board_file;
  } cases[] = {
      {"yd_page.html", "Y", "Board was succesfully imported. Go get them, Tiger!",
       DataFile("yd_page.gam").toStdString()},
      {"nth_page.html", "N", "Board was imported", DataFile("nth_page.gam").toStdString()},
      {"yd_page.html", "N", "Board was succesfully imported.Go get them, Tiger!",
       DataFile("yd_page.gam").toStdString()},
      // The failed walk's letters stay on the board.
      {"nth_page.html", "Y", "Board couldn't be imported: incompatibleweb pages...",
       "M" + EmptyBoardFile()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.command);
    StartFromEarlierBoard();
    // fromLatin1 turns each byte of the data file into one character, so the page reaches the
    // command byte for byte.
    services.clipboard = QString::fromLatin1(DataFile(c.page));
    Command(c.command)->trigger();
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{"Gridwright", c.message, MessageIcon::kInformation}}));
    // Comparing serialised bytes checks the whole board in one step, including every cell left
    // empty.
    EXPECT_EQ(BoardFileBytes(form->BoardCells().Board()), c.board_file);
    EXPECT_EQ(services.beeps, 0);
    ExpectNewBoardState();
  }
}

TEST_F(ImportCommandsTest, AnEmptyClipboardOnlySaysSo) {
  for (const char* command : {"Y", "N"}) {
    SCOPED_TRACE(command);
    StartFromEarlierBoard();
    // An empty clipboard string stands for a clipboard with no text on it.
    services.clipboard.clear();
    Command(command)->trigger();
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{{"Information", "There is no text on the Clipboard",
                                          MessageIcon::kInformation}}));
    BoardModel earlier;
    earlier.SetCell(6, 7, "C");
    EXPECT_EQ(form->BoardCells().Board(), earlier);
    EXPECT_EQ(form->FileName, "/games/earlier.gam");
    EXPECT_EQ(form->windowTitle(), "Gridwright [/games/earlier.gam]");
    EXPECT_TRUE(form->CreditsRunning);
  }
}

TEST_F(ImportCommandsTest, APageWithoutATilesTableKeepsTheBoardAndSaysSo) {
  StartFromEarlierBoard();
  // The page has a table, but not one of tile pictures. The command then beeps once and reports in
  // the progress panel rather than in a message box.
  services.clipboard = "<html><table><tr><td>Lobby</td></tr></table>just text</html>";
  form->Ui().PasteSpecial1->trigger();
  EXPECT_EQ(services.beeps, 1);
  EXPECT_TRUE(services.messages.empty());
  BoardModel earlier;
  earlier.SetCell(6, 7, "C");
  EXPECT_EQ(form->BoardCells().Board(), earlier);
  EXPECT_EQ(form->FileName, "/games/earlier.gam");
  EXPECT_EQ(form->windowTitle(), "Gridwright [/games/earlier.gam]");
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel),
            "No board table on the page; the board is unchanged");
}

TEST_F(ImportCommandsTest, ThePageIsReadAsEightBitText) {
  // Latin-1 letters keep their byte; anything beyond becomes "?".
  services.clipboard = PageOfPictures({QString::fromUtf8("/tiles/\u00e9.gif"),
                                       QString::fromUtf8("/tiles/\u03a9.gif"), "/tiles/q.gif"});
  form->Ui().PastefromYd1->trigger();
  EXPECT_EQ(services.messages,
            (std::vector<ShownMessage>{{"Gridwright",
                                        "Board was succesfully imported. Go get them, Tiger!",
                                        MessageIcon::kInformation}}));
  EXPECT_EQ(form->BoardCells().Cell(0, 0), "\xE9");  // only a-z are upper-cased
  EXPECT_EQ(form->BoardCells().Cell(1, 0), "?");
  EXPECT_EQ(form->BoardCells().Cell(2, 0), "Q");
  // The fourth square is one of the empty pictures filled in by PageOfPictures.
  EXPECT_EQ(form->BoardCells().Cell(3, 0), "");
}

}  // namespace
}  // namespace gw::app
