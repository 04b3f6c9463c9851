/*
 * Tests program start-up against a temporary program folder through StartProgram, the TForm1
 * constructor and RunProgram. When the dictionary is missing, start-up shows one message, opens no
 * window, and leaves the application name and help path unset. When it is present, start-up builds
 * the main window and the about box, both hidden, and sets the name and help path. A dictionary
 * that exists but cannot be read gets an error message, after which the window opens empty and
 * still answers lookups; the fixture resets the name and help property first, since the one
 * QApplication outlives every test.
 */
#include "app/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::FakeUiServices;
using testing::ProgramFolder;
using testing::ShownMessage;

// Matches the argv name that the shared QApplication is created with.
constexpr char kTestProgramName[] = "app_tests";

// Carries no icon, and the file name is capitalized differently from the twx.txt on disk.
const ShownMessage kMissingDictionary{"Gridwright", "Dictionary: Twx.txt not found. Quitting...",
                                      MessageIcon::kNone};

// Start-up sets application-wide names; each test starts without them.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QCoreApplication::setApplicationName(kTestProgramName);
    qApp->setProperty("helpFile", QVariant());
  }
  // Counts only top-level TForm1 widgets, so a window left behind by a refused start is caught.
  static int OpenMainWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TForm1*>(w) != nullptr) ++count;
    return count;
  }
  FakeUiServices services;
};

TEST_F(StartupTest, WithoutTheDictionaryOnlyTheMessageShows) {
  ProgramFolder folder;
  ProgramFolder dir_named_like_it;
  // A folder named like the dictionary must not pass for it.
  QDir(dir_named_like_it.Path()).mkdir("twx.txt");

  for (const ProgramFolder* f : {&folder, &dir_named_like_it}) {
    services.messages.clear();
    EXPECT_FALSE(StartProgram(f->Path(), services).has_value());
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{kMissingDictionary});
  }
  EXPECT_EQ(OpenMainWindows(), 0);
  EXPECT_EQ(QCoreApplication::applicationName(), kTestProgramName);
  EXPECT_TRUE(HelpFilePath(folder.Path()).isEmpty());
}

TEST_F(StartupTest, ADictionaryInTheCurrentFolderDoesNotCount) {
  ProgramFolder program;
  ProgramFolder current("CAT\r\n");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.Path()));
  const bool started = StartProgram(program.Path(), services).has_value();
  // Restored before any expectation, so later tests run in the folder they started in.
  QDir::setCurrent(before);
  EXPECT_FALSE(started);
  EXPECT_EQ(services.messages, std::vector<ShownMessage>{kMissingDictionary});
}

TEST_F(StartupTest, WithTheDictionaryBothWindowsStart) {
  ProgramFolder folder("CAT\r\nDOG\r\n");
  std::optional<ProgramWindows> windows = StartProgram(folder.Path(), services);
  ASSERT_TRUE(windows.has_value());
  EXPECT_TRUE(services.messages.empty());

  TForm1& form = *windows->Form1;
  EXPECT_EQ(form.windowTitle(), "Gridwright [untitled]");
  EXPECT_TRUE(form.FileName.isEmpty());
  // AppDir is absolute and ends with a slash.
  EXPECT_EQ(form.AppDir, QDir(folder.Path()).absolutePath() + '/');
  EXPECT_EQ(form.WordList(), (std::vector<std::string>{"CAT", "DOG"}));
  // The raw text keeps its CRLF line ends, while the list holds the bare words.
  EXPECT_EQ(form.WordText(), "CAT\r\nDOG\r\n");
  EXPECT_EQ(form.SelColor, form.palette().color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(form.BoardCells().Board(), BoardModel{});
  EXPECT_EQ(form.AboutBox, windows->AboutBox.get());
  EXPECT_FALSE(windows->AboutBox->isVisible());
  EXPECT_FALSE(form.isVisible());  // shown by the run, not by start-up

  EXPECT_EQ(QCoreApplication::applicationName(), "Gridwright");
  EXPECT_EQ(HelpFilePath(folder.Path()), QDir(folder.Path()).filePath("GRIDWRIGHT.HLP"));
}

TEST_F(StartupTest, AnUnreadableDictionaryOpensAnEmptyWindowAfterTheError) {
  ProgramFolder folder("CAT\r\n");
  std::string asked_path;
  // Records the path it is asked for and reports failure.
  const auto unreadable = [&](const std::string& path) -> std::optional<Dictionary> {
    asked_path = path;
    return std::nullopt;
  };
  TForm1 form(folder.Path(), services, unreadable);

  const std::string path = folder.FilePath("twx.txt");
  EXPECT_EQ(asked_path, path);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0],
            (ShownMessage{"Gridwright", QString::fromStdString("Cannot open file " + path + "."),
                          MessageIcon::kError}));
  EXPECT_TRUE(form.WordList().empty());
  EXPECT_TRUE(form.WordText().empty());
  EXPECT_EQ(form.windowTitle(), "Gridwright");
  // Without a loaded dictionary, the title has no file part and the selection color is black
  // rather than the palette highlight.
  EXPECT_EQ(form.SelColor, QColor(0, 0, 0));

  // The window still works: a lookup simply finds nothing.
  form.Ui().edFindWord->setText("CAT");
  form.Ui().Button2->click();
  EXPECT_EQ(form.Ui().lblFindResult->text(), "Word not found!");
}

TEST_F(StartupTest, AFileWithoutReadPermissionTakesTheSamePath) {
  // Root can read the file whatever its permissions, so the test would prove nothing there.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  ProgramFolder folder("CAT\r\n");
  QFile::setPermissions(QString::fromStdString(folder.FilePath("twx.txt")),
                        QFileDevice::WriteOwner);
  TForm1 form(folder.Path(), services);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(services.messages[0].text.startsWith("Cannot open file "));
  EXPECT_EQ(form.windowTitle(), "Gridwright");
}

TEST_F(StartupTest, RunRefusesWithoutTheDictionary) {
  ProgramFolder folder;
  EXPECT_EQ(RunProgram(*qApp, folder.Path(), services), 1);
  EXPECT_EQ(services.messages, std::vector<ShownMessage>{kMissingDictionary});
}

}  // namespace
}  // namespace gw::app
