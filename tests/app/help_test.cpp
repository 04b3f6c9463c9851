/*
 * Tests the help window and the Index command. HelpWindow::ShowTopic opens a help file at a named
 * anchor and scrolls to it. It returns false, and the window stays hidden, when the file or the
 * anchor cannot be found. QtUiServices keeps one help window that closes when the services object
 * goes away. The shipped help text must mention every menu command's caption, and HelpCommandTest
 * checks the request that Index sends to the fake services and the warning it shows when that
 * request fails.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "app/help_window.h"
#include "app/main_window_ui.h"
#include "app/qt_ui_services.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;
using testing::ProgramFolder;
using testing::ShownMessage;

// The help file in the source tree's data folder, its path fixed at build time through
// GRIDWRIGHT_SOURCE_DIR.
const QString kShippedHelp = QStringLiteral(GRIDWRIGHT_SOURCE_DIR "/data/GRIDWRIGHT.HLP");

// Counts visible top-level HelpWindow widgets, so hidden or destroyed help windows are not
// counted.
int OpenHelpWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<HelpWindow*>(w) != nullptr && w->isVisible()) ++count;
  return count;
}

TEST(HelpWindow, OpensTheShippedHelpAtItsFirstTopic) {
  HelpWindow help;
  ASSERT_TRUE(help.ShowTopic(kShippedHelp, "ID_0003"));
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(help.isModal());
  // The topic is matched as an anchor, so the browser's URL fragment must equal the topic name.
  EXPECT_EQ(help.Browser()->source().fragment(), "ID_0003");
  EXPECT_TRUE(help.Browser()->toPlainText().contains("Searching with your rack"));
  EXPECT_EQ(help.windowTitle(), "Gridwright Help");
}

TEST(HelpWindow, ScrollsToTheTopicEvenOnThePageItShowsAlready) {
  HelpWindow help;
  ASSERT_TRUE(help.ShowTopic(kShippedHelp, "ID_0003"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QScrollBar& scroll = *help.Browser()->verticalScrollBar();
  const int at_first_topic = scroll.value();
  ASSERT_GT(scroll.maximum(), at_first_topic);  // the page is longer than the window

  // A later topic in the same file must scroll further down, even though the source file does not
  // change.
  ASSERT_TRUE(help.ShowTopic(kShippedHelp, "files"));
  EXPECT_GT(scroll.value(), at_first_topic);
  // Asking for the first topic again on the page already shown goes back to it.
  ASSERT_TRUE(help.ShowTopic(kShippedHelp, "ID_0003"));
  EXPECT_EQ(scroll.value(), at_first_topic);
}

TEST(HelpWindow, AMissingFileOrTopicIsAFailureAndShowsNothing) {
  ProgramFolder folder;
  // This file has a different anchor and holds ID_0003 only as body text, so a search of the plain
  // text would wrongly count it as the topic.
  folder.Write("other.hlp",
               "<html><body><h1><a name=\"ID_0004\"></a>Other</h1>"
               "<p>ID_0003 as text is no topic</p></body></html>");
  folder.Write("empty.hlp", "");
  const struct {
    const char* name;
    QString file;
    QString topic;
  } cases[] = {
      {"missing file", folder.Path() + "/GRIDWRIGHT.HLP", "ID_0003"},
      {"no file name", QString(), "ID_0003"},
      {"a folder", folder.Path(), "ID_0003"},
      {"empty file", folder.Path() + "/empty.hlp", "ID_0003"},
      {"file without the topic", folder.Path() + "/other.hlp", "ID_0003"},
      {"topic differing in case", kShippedHelp, "id_0003"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh window, so a window shown by an earlier case cannot hide a failure.
    HelpWindow help;
    EXPECT_FALSE(help.ShowTopic(c.file, c.topic)) << c.name;
    EXPECT_FALSE(help.isVisible()) << c.name;
  }
}

TEST(HelpWindow, TheDesktopServicesKeepOneHelpWindowForTheRun) {
  {
    QtUiServices services;
    // A failed request opens no window, and the two successful requests share one window; when the
    // block's services are destroyed, that window goes with them.
    EXPECT_FALSE(services.ShowHelp(kShippedHelp + ".missing", "ID_0003"));
    EXPECT_EQ(OpenHelpWindows(), 0);
    EXPECT_TRUE(services.ShowHelp(kShippedHelp, "ID_0003"));
    EXPECT_TRUE(services.ShowHelp(kShippedHelp, "ID_0003"));
    EXPECT_EQ(OpenHelpWindows(), 1);
  }
  EXPECT_EQ(OpenHelpWindows(), 0);
}

// A menu item's caption as the help text writes it: no access-key marks, no dots.
QString Caption(const QAction& item) {
  // Every '&' is removed and then one trailing "...", so "&Open..." becomes "Open".
  QString caption = item.text().remove(QLatin1Char('&'));
  if (caption.endsWith(QLatin1String("..."))) caption.chop(3);
  return caption;
}

// Every command on the menus and popups, apart from the word lists' own names.
std::vector<const QAction*> Commands(const MainWindowUi& ui) {
  // Separators and members of the WordListItems group are skipped, so only fixed commands from the
  // six menus are checked.
  std::vector<const QAction*> commands;
  for (const QMenu* menu :
       {ui.File1, ui.Edit1, ui.Tools1, ui.WordList1, ui.PopupMenu1, ui.popResult})
    for (const QAction* item : menu->actions())
      if (!item->isSeparator() && item->actionGroup() != ui.WordListItems) commands.push_back(item);
  return commands;
}

TEST_F(MainWindowTest, TheShippedHelpNamesEveryCommand) {
  HelpWindow help;
  ASSERT_TRUE(help.ShowTopic(kShippedHelp, "ID_0003"));
  // simplified() collapses line breaks and runs of spaces, so a caption that wraps in the help
  // text still matches.
  const QString text = help.Browser()->toPlainText().simplified();
  for (const QAction* command : Commands(form->Ui()))
    EXPECT_TRUE(text.contains(Caption(*command))) << Caption(*command).toStdString();
}

class HelpCommandTest : public MainWindowTest {
 protected:
  // The help file name that start-up gives the application.
  void SetUp() override {
    // The property is set before the base SetUp runs. TearDown clears it after the base teardown,
    // so tests that follow start with no help file.
    qApp->setProperty("helpFile", QStringLiteral("GRIDWRIGHT.HLP"));
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    qApp->setProperty("helpFile", QVariant());
  }
};

TEST_F(HelpCommandTest, IndexAsksForTheFirstTopicOfTheFileBesideTheProgram) {
  form->Ui().Index1->trigger();
  // AppDir is joined to the file name with no separator added, and the first topic is appended as
  // a "#ID_0003" fragment.
  EXPECT_EQ(services.help_requests, std::vector<QString>{form->AppDir + "GRIDWRIGHT.HLP#ID_0003"});
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpCommandTest, IndexWarnsWhenTheHelpCannotBeShown) {
  // The fake services then report that the help could not be shown, and the command answers with
  // one warning titled with the program's name.
  services.help_answer = false;
  form->Ui().Index1->trigger();
  EXPECT_EQ(
      services.messages,
      (std::vector<ShownMessage>{{"Gridwright", "Help file not found!", MessageIcon::kWarning}}));
}

}  // namespace
}  // namespace gw::app
