/*
 * Tests the Word List submenu, which lists the word lists found in the program folder plus "Other
 * file...". Each test builds a fresh window with Start on a temporary program folder and fake UI
 * services, so calling Start again stands for a restart that must pick up the remembered choice.
 * The choice is stored through RememberWordList, which SetUp and TearDown clear so no test sees
 * another's choice. The tests cover switching and reloading, remembering a shipped list by bare
 * name and another file by full path, falling back to twx.txt when the remembered file cannot be
 * read, and refusing a switch during a search.
 */
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QDir>
#include <QTemporaryDir>

#include "app/startup.h"
#include "app/word_list_memory.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::FakeUiServices;
using testing::ProgramFolder;
using testing::ShownMessage;

// A program folder holding both shipped lists, which differ on SJ; each test
// starts with no choice remembered.
class WordListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RememberWordList(QString());
    // broad.txt adds SJ, which the default list lacks, so a lookup of SJ shows which list is
    // loaded.
    folder.Write("broad.txt", "CAT\r\nQI\r\nSJ\r\n");
  }
  void TearDown() override { RememberWordList(QString()); }

  // Every call builds a new window on the same folder and services, so messages and file answers
  // build up across calls.
  std::unique_ptr<TForm1> Start() { return std::make_unique<TForm1>(folder.Path(), services); }

  // The lookup's answer for word on the Dictionary page.
  static QString Lookup(TForm1& form, const QString& word) {
    form.Ui().edFindWord->setText(word);
    form.Ui().Button2->click();
    return form.Ui().lblFindResult->text();
  }
  // The submenu as captions, the checked item marked with "*", a separator as "-".
  static QStringList Menu(const TForm1& form) {
    QStringList items;
    for (const QAction* item : form.Ui().WordList1->actions())
      items << (item->isSeparator() ? QString("-") : item->text() + (item->isChecked() ? "*" : ""));
    return items;
  }
  static void Choose(TForm1& form, const QString& caption) {
    for (QAction* item : form.Ui().WordList1->actions())
      if (item->text() == caption) return item->trigger();
    ADD_FAILURE() << "no item " << caption.toStdString();
  }
  QString InFolder(const char* name) const { return QString::fromStdString(folder.FilePath(name)); }

  // The folder starts with the default list, twx.txt, holding CAT and QI, as the fallback
  // expectations below require.
  ProgramFolder folder{"CAT\r\nQI\r\n"};
  // Records the messages shown and the file dialogs asked for, and answers each dialog from
  // file_answers; an empty queue acts as a cancel.
  FakeUiServices services;
};

TEST_F(WordListTest, TheMenuOffersTheListsFoundBesideTheProgram) {
  auto form = Start();
  EXPECT_EQ(form->Ui().WordList1->title(), "Word &List");
  EXPECT_EQ(form->Ui().Tools1->actions(),
            (QList<QAction*>{form->Ui().EditMode1, form->Ui().WordList1->menuAction()}));
  EXPECT_EQ(Menu(*form), (QStringList{"ENABLE (default)*", "Broad", "-", "&Other file..."}));

  QFile::remove(InFolder("broad.txt"));
  auto without_broad = Start();
  // The list of entries depends on the files present when the window is built.
  EXPECT_EQ(Menu(*without_broad), (QStringList{"ENABLE (default)*", "-", "&Other file..."}));
}

TEST_F(WordListTest, SwitchingReloadsTheDictionaryAtOnce) {
  auto form = Start();
  EXPECT_EQ(Lookup(*form, "SJ"), "Word not found!");
  // The label gives the list's caption and how many words it holds: two for CAT and QI.
  EXPECT_EQ(form->Ui().lblWordList->text(), "ENABLE (default)\n2 words");

  Choose(*form, "Broad");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Lookup(*form, "SJ"), "Word found!");
  // WordText holds the new file's exact bytes, CRLF endings included.
  EXPECT_EQ(form->WordText(), "CAT\r\nQI\r\nSJ\r\n");
  EXPECT_EQ(form->Ui().lblWordList->text(), "Broad\n3 words");
  EXPECT_EQ(Menu(*form), (QStringList{"ENABLE (default)", "Broad*", "-", "&Other file..."}));

  Choose(*form, "ENABLE (default)");
  EXPECT_EQ(Lookup(*form, "SJ"), "Word not found!");
  // Choosing the default again remembers its bare file name as well.
  EXPECT_EQ(RememberedWordList(), "twx.txt");
}

TEST_F(WordListTest, TheChoiceSurvivesARestart) {
  Choose(*Start(), "Broad");
  EXPECT_EQ(RememberedWordList(), "broad.txt");  // a bare name: the folder may move

  auto restarted = Start();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(restarted->WordListFile, InFolder("broad.txt"));
  EXPECT_EQ(Lookup(*restarted, "SJ"), "Word found!");
  EXPECT_EQ(Menu(*restarted), (QStringList{"ENABLE (default)", "Broad*", "-", "&Other file..."}));
}

TEST_F(WordListTest, AnotherFileIsOfferedUnderItsNameAndRemembered) {
  QTemporaryDir elsewhere;
  const QString mine = elsewhere.filePath("mine.txt");
  QFile file(mine);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("SJ\nUK\nUA\n");
  file.close();

  auto form = Start();
  services.file_answers.push_back(mine);
  form->Ui().OtherFile1->trigger();
  ASSERT_EQ(services.file_requests.size(), 1u);
  // The dialog opens in the program folder with the default list as its suggested name.
  EXPECT_EQ(services.file_requests[0].initial_dir, form->AppDir);
  EXPECT_EQ(services.file_requests[0].initial_name, InFolder("twx.txt"));
  EXPECT_EQ(form->Ui().lblWordList->text(), "mine.txt\n3 words");
  EXPECT_EQ(Menu(*form),
            (QStringList{"ENABLE (default)", "Broad", "mine.txt*", "-", "&Other file..."}));
  // A file outside the program folder is remembered by its full path, unlike the shipped lists.
  EXPECT_EQ(RememberedWordList(), mine);

  auto restarted = Start();
  EXPECT_EQ(Lookup(*restarted, "UK"), "Word found!");

  services.file_answers.clear();  // a cancelled dialog changes nothing
  restarted->Ui().OtherFile1->trigger();
  // The cancelled dialog also leaves the loaded list unchanged.
  EXPECT_EQ(restarted->WordListFile, mine);
}

TEST_F(WordListTest, AMissingChosenFileFallsBackToTheDefaultWithAMessage) {
  struct Case {
    const char* name;
    QString remembered;
    QString shown_path;
  };
  const QString gone = QDir(QDir::tempPath()).filePath("gridwright-no-such-list.txt");
  const Case cases[] = {
      {"shipped list removed", "broad.txt", InFolder("broad.txt")},
      {"other file gone", gone, gone},
      {"a folder", QString::fromStdString(folder.FilePath("")), folder.Path() + '/'},
  };
  // Removing broad.txt makes the first case's remembered shipped list unreadable.
  QFile::remove(InFolder("broad.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    RememberWordList(c.remembered);
    auto form = Start();
    EXPECT_EQ(services.messages,
              (std::vector<ShownMessage>{
                  {"Gridwright",
                   "The word list " + c.shown_path +
                       " cannot be read; the default list twx.txt is used instead.",
                   MessageIcon::kWarning}}));
    EXPECT_EQ(form->WordListFile, InFolder("twx.txt"));
    EXPECT_EQ(form->WordText(), "CAT\r\nQI\r\n");
    // The fallback happens quietly apart from the message: no file is open and the title is the
    // untitled one.
    EXPECT_EQ(form->windowTitle(), "Gridwright [untitled]");
  }
}

TEST_F(WordListTest, WithoutTheDefaultListStartUpStillRefuses) {
  RememberWordList("broad.txt");
  QFile::remove(InFolder("twx.txt"));
  // The remembered broad.txt is not used in place of the missing default; start-up fails and shows
  // no window.
  EXPECT_FALSE(StartProgram(folder.Path(), services).has_value());
  EXPECT_EQ(services.messages,
            (std::vector<ShownMessage>{
                {"Gridwright", "Dictionary: Twx.txt not found. Quitting...", MessageIcon::kNone}}));
}

TEST_F(WordListTest, AnUnreadableChoiceKeepsTheCurrentList) {
  auto form = Start();
  Choose(*form, "Broad");
  const QString gone = QDir(QDir::tempPath()).filePath("gridwright-no-such-list.txt");
  services.file_answers.push_back(gone);
  form->Ui().OtherFile1->trigger();

  EXPECT_EQ(
      services.messages,
      (std::vector<ShownMessage>{
          {"Gridwright", "The word list " + gone + " cannot be read; the current list is kept.",
           MessageIcon::kWarning}}));
  // The failed choice keeps the list that was loaded, and what is remembered stays the same.
  EXPECT_EQ(form->WordListFile, InFolder("broad.txt"));
  EXPECT_EQ(Lookup(*form, "SJ"), "Word found!");
  EXPECT_EQ(form->Ui().lblWordList->text(), "Broad\n3 words");
  EXPECT_EQ(Menu(*form), (QStringList{"ENABLE (default)", "Broad*", "-", "&Other file..."}));
  EXPECT_EQ(RememberedWordList(), "broad.txt");
}

TEST_F(WordListTest, NoSwitchWhileASearchWalksTheList) {
  auto form = Start();
  form->StartBlink();  // as every search does while it runs
  Choose(*form, "Broad");
  // The choice is made between the two calls, so the window still counts a search as running.
  form->StopBlink();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The word list cannot be changed while a search runs.");
  EXPECT_EQ(form->WordListFile, InFolder("twx.txt"));
  EXPECT_EQ(Menu(*form), (QStringList{"ENABLE (default)*", "Broad", "-", "&Other file..."}));
}

}  // namespace
}  // namespace gw::app
