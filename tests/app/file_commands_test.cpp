/*
 * Runs the main window's New, Open, Save and Save As menu actions through FakeUiServices, which
 * answers each file dialog from a queue in order. The tests check the board, FileName, window
 * title, the messages shown and the bytes on disk. A board file is fifteen CR LF lines of fifteen
 * comma-separated cells. Cells such as " ", a"b and x,y are written quoted. Files that are refused
 * (short, binary, too large, a FIFO, a device, a folder) and writes cut short by a file-size limit
 * must each leave the earlier board, file name and file on disk as they were.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "app_test_support.h"
#include "core/board_file.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;
using testing::ShownMessage;

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Fourteen commas separate the fifteen empty cells of one row, and the row ends in CR LF, so the
// line is 16 bytes.
const std::string kEmptyRowLine = ",,,,,,,,,,,,,,\r\n";
// Fifteen such rows give 15 × 16 = 240 bytes, the size the file-size-limit test relies on.
const std::string kEmptyBoardFile = Repeat(kEmptyRowLine, 15);

// Reads in binary mode so CR LF pairs are compared byte for byte; a file that cannot be opened
// reads as an empty string.
std::string ReadBytes(const QString& path) {
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The program folder starts with only the dictionary, twx.txt, which the folder-listing checks
// expect to find.
class FileCommandsTest : public MainWindowTest {
 protected:
  QString PathOf(const std::string& name) const {
    return QString::fromStdString(folder.FilePath(name));
  }
  // Answers the next file dialog with the file called name in the program folder.
  QString Choose(const std::string& name) {
    const QString path = PathOf(name);
    // FakeUiServices pops queued answers in order, and an empty queue reads as a cancelled dialog.
    services.file_answers.push_back(path);
    return path;
  }
  // A board with a word on it, taken from an earlier file.
  void StartFromEarlierBoard() {
    // A cell, a name and a caption are all set so that ExpectEarlierBoardKept can see whether a
    // refused command touched any of them.
    form->BoardCells().SetCell(6, 7, "C");
    form->FileName = "/games/earlier.gam";
    form->SetCaptionFileName(form->FileName);
  }
  void ExpectEarlierBoardKept() const {
    BoardModel earlier;
    earlier.SetCell(6, 7, "C");
    EXPECT_EQ(form->BoardCells().Board(), earlier);
    EXPECT_EQ(form->FileName, "/games/earlier.gam");
    EXPECT_EQ(form->windowTitle(), "Gridwright [/games/earlier.gam]");
  }
  static ShownMessage Error(const QString& text) {
    return {"Gridwright", text, MessageIcon::kError};
  }
  // The names in the program folder, the dictionary included.
  QStringList FolderEntries() const {
    // Hidden entries are listed as well, so a dot-named leftover cannot go unnoticed.
    return QDir(folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

TEST_F(FileCommandsTest, NewEmptiesTheBoardAndForgetsTheFileOnly) {
  StartFromEarlierBoard();
  form->Ui().edRack->setText("AB#");
  form->Ui().edFindWord->setText("CAT");
  form->Ui().lblFindResult->setText("Word found!");
  form->AddWordResults({ResultRow{"CAT", 5, 3, RowImage::kWord}});
  form->SetBoardSelection({2, 3, 4, 3});
  form->CreditsRunning = true;

  // New resets only the board, the name, the caption and the credits flag; the rack, the search,
  // the result and the selection survive.
  form->Ui().New1->trigger();

  EXPECT_EQ(form->BoardCells().Board(), BoardModel{});
  EXPECT_TRUE(form->FileName.isEmpty());
  EXPECT_EQ(form->windowTitle(), "Gridwright [untitled]");
  EXPECT_FALSE(form->CreditsRunning);
  EXPECT_EQ(form->Ui().edRack->text(), "AB#");
  EXPECT_EQ(form->Ui().edFindWord->text(), "CAT");
  EXPECT_EQ(form->Ui().lblFindResult->text(), "Word found!");
  EXPECT_EQ(form->Ui().ResultItems->rowCount(), 1);
  EXPECT_EQ(form->BoardSelection(), (Selection{2, 3, 4, 3}));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FileCommandsTest, OpenReadsTheWholeBoardAndNamesTheFile) {
  // Row 7 spells CAT in columns 6 to 8; the last row has quoted cells with a space and with a
  // comma, and Z in column 14.
  const std::string bytes = Repeat(kEmptyRowLine, 7) + ",,,,,,C,A,T,,,,,,\r\n" +
                            Repeat(kEmptyRowLine, 6) + "\"a b\",\"x,y\",Q,,,,,,,,,,,,Z\r\n";
  folder.Write("cat.gam", bytes);
  const QString path = Choose("cat.gam");

  form->Ui().Open1->trigger();

  EXPECT_TRUE(services.messages.empty());
  // Compares against the core parser's result, so the window shows exactly what ParseBoardFile
  // reads.
  EXPECT_EQ(form->BoardCells().Board(), *ParseBoardFile(bytes, "cat.gam").board);
  EXPECT_EQ(form->BoardCells().Cell(7, 7), "A");
  // Column 1 of the last row keeps "x,y" whole, because the quotes keep the comma inside the cell.
  EXPECT_EQ(form->BoardCells().Cell(1, 14), "x,y");
  EXPECT_EQ(form->BoardCells().Cell(14, 14), "Z");
  EXPECT_EQ(form->FileName, path);
  EXPECT_EQ(form->windowTitle(), "Gridwright [" + path + "]");
}

TEST_F(FileCommandsTest, FileDialogsStartInTheFolderOfTheLastBoardAndOfferItsName) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Without a documents folder, the first dialog starts in the home folder.
  const QString first_folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  testing::ProgramFolder boards;
  testing::ProgramFolder others;
  boards.Write("a.gam", kEmptyBoardFile);
  const QString opened = QString::fromStdString(boards.FilePath("a.gam"));
  const QString saved = QString::fromStdString(others.FilePath("b.gam"));
  // In order: open a.gam, cancel, cancel, save b.gam in the other folder, then cancel.
  services.file_answers = {opened, "", "", saved, ""};
  form->Ui().Open1->trigger();    // from the documents folder
  form->Ui().Open1->trigger();    // cancelled, in the folder of a.gam
  form->Ui().SaveAs1->trigger();  // cancelled, there too
  form->Ui().SaveAs1->trigger();  // saved in another folder
  form->Ui().Open1->trigger();    // cancelled, in that other folder

  ASSERT_EQ(services.file_requests.size(), 5u);
  const struct {
    QString dir, name;
  } expected[] = {
      {first_folder, ""},  {boards.Path(), opened}, {boards.Path(), ""},
      {boards.Path(), ""}, {others.Path(), ""},  // a.gam is not offered from there
  };
  for (size_t i = 0; i < 5; ++i) {
    const FileDialogRequest& request = services.file_requests[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(request.filter, "Gridset files (*.gam)");
    EXPECT_EQ(request.default_suffix, "gam");
    EXPECT_EQ(QDir(request.initial_dir), QDir(expected[i].dir))
        << request.initial_dir.toStdString();
    // No dialog ever starts in the program's own folder.
    EXPECT_NE(QDir(request.initial_dir), QDir(form->AppDir));
    EXPECT_EQ(request.initial_name, expected[i].name);
  }

  // The next run starts where this one saved last; a folder since removed is not offered.
  TForm1 next_run(folder.Path(), services);
  services.file_requests.clear();
  next_run.Ui().Open1->trigger();
  ASSERT_EQ(services.file_requests.size(), 1u);
  EXPECT_EQ(QDir(services.file_requests[0].initial_dir), QDir(others.Path()));
  // Once that folder is gone, the next Open falls back to first_folder.
  QDir(others.Path()).removeRecursively();
  next_run.Ui().Open1->trigger();
  ASSERT_EQ(services.file_requests.size(), 2u);
  EXPECT_EQ(QDir(services.file_requests[1].initial_dir), QDir(first_folder));
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
  StartFromEarlierBoard();
  form->Ui().Open1->trigger();
  form->Ui().SaveAs1->trigger();
  // Both dialogs are asked for, but with no answer queued both come back empty.
  EXPECT_EQ(services.file_requests.size(), 2u);
  ExpectEarlierBoardKept();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(FolderEntries(), QStringList{"twx.txt"});
}

TEST_F(FileCommandsTest, AFileThatIsNoBoardChangesNothingAndSaysWhy) {
  // Ten lines are five short of the fifteen a board needs.
  folder.Write("short.gam", Repeat(kEmptyRowLine, 10));
  folder.Write("one.gam", "A,B\r\n");
  folder.Write("binary.gam", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  QFile huge(PathOf("huge.gam"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 100 << 20 is 100 MiB, more than six times the 16 MiB limit.
  ASSERT_TRUE(huge.resize(qint64{100} << 20));  // sparse: 100 MB of zeros
  huge.close();
  QDir(folder.Path()).mkdir("folder.gam");

  // Line counts use "line" for one and "lines" otherwise, as the first two cases show.
  const struct {
    std::string name;
    QString error;  // after the path
  } cases[] = {
      {"short.gam", " holds 10 lines; a board file needs fifteen."},
      {"one.gam", " holds 1 line; a board file needs fifteen."},
      {"binary.gam", " is not a board file: it holds binary data."},
      {"huge.gam", " is not a board file: it is larger than 16 MiB."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartFromEarlierBoard();
    services.messages.clear();
    const QString path = Choose(c.name);
    form->Ui().Open1->trigger();
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{Error(path + c.error)});
    ExpectEarlierBoardKept();
  }
  // A missing path and a folder with a board's name both fail at the open step with the same
  // message.
  for (const std::string name : {"missing.gam", "folder.gam"}) {
    SCOPED_TRACE(name);
    StartFromEarlierBoard();
    services.messages.clear();
    const QString path = Choose(name);
    form->Ui().Open1->trigger();
    EXPECT_EQ(services.messages,
              std::vector<ShownMessage>{Error("Cannot open file " + path + ".")});
    ExpectEarlierBoardKept();
  }
}

// Runs action and tells whether it came back by itself. Should it wait on the FIFO
// at path for more than a few seconds, a writer comes and goes so that it returns
// and the test fails instead of hanging.
bool ReturnsWithoutAWriter(const QString& path, const std::function<void()>& action) {
  std::promise<void> returned;
  std::future<void> done = returned.get_future();
  std::atomic<bool> rescued = false;
  std::thread watchdog([&] {
    // When the action ends within five seconds, the watchdog leaves at once and the result is
    // true.
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return;
    rescued = true;
    // Otherwise it retries every 100 ms until the action returns; rescued records that it had to
    // step in.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      // Fails until a reader waits; a reader that opened sees the end of the data.
      const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  });
  action();
  // Setting the promise must come before join, or the watchdog would keep looping.
  returned.set_value();
  watchdog.join();
  return !rescued;
}

TEST_F(FileCommandsTest, OpeningAFifoRefusesItWithoutWaitingForAWriter) {
  const QString path = Choose("pipe.gam");
  // Choose only queues the path; the FIFO is made there afterwards, before Open runs.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  StartFromEarlierBoard();

  EXPECT_TRUE(ReturnsWithoutAWriter(path, [this] { form->Ui().Open1->trigger(); }));

  EXPECT_EQ(
      services.messages,
      std::vector<ShownMessage>{Error(path + " is not a board file: it is not a regular file.")});
  ExpectEarlierBoardKept();
}

TEST_F(FileCommandsTest, VeryLongLinesOpenWhole) {
  // Each line holds two 10,000-character cells plus a comma and CR LF, 20,003 bytes in all.
  const std::string cell(10000, 'B');
  folder.Write("long.gam", Repeat(cell + "," + cell + "\r\n", 15));
  Choose("long.gam");
  form->Ui().Open1->trigger();
  EXPECT_TRUE(services.messages.empty());
  // The second cell of the last row comes back whole, not truncated.
  EXPECT_EQ(form->BoardCells().Cell(1, 14), cell);
  EXPECT_EQ(form->FileName, PathOf("long.gam"));
}

TEST_F(FileCommandsTest, SaveAsWritesTheBoardFileAndThenNamesIt) {
  const struct {
    const char* name;
    std::vector<std::pair<int, std::string>> row_7;  // column, text
    std::string bytes;
  } cases[] = {
      {"empty", {}, kEmptyBoardFile},
      {"cat",
       {{6, "C"}, {7, "A"}, {8, "T"}},
       Repeat(kEmptyRowLine, 7) + ",,,,,,C,A,T,,,,,,\r\n" + Repeat(kEmptyRowLine, 7)},
      {"quoted",
       {{0, " "}, {1, "a\"b"}, {14, "x,y"}},
       Repeat(kEmptyRowLine, 7) + "\" \",\"a\"\"b\",,,,,,,,,,,,,\"x,y\"\r\n" +
           Repeat(kEmptyRowLine, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // New empties the board between cases, so each case starts from an empty board.
    form->Ui().New1->trigger();
    for (const auto& [column, text] : c.row_7) form->BoardCells().SetCell(column, 7, text);
    // Save As replaces the whole of an existing file.
    folder.Write(std::string(c.name) + ".gam", Repeat("OLD CONTENT\r\n", 40));
    const QString path = Choose(std::string(c.name) + ".gam");
    form->Ui().SaveAs1->trigger();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(ReadBytes(path), c.bytes);
    EXPECT_EQ(form->FileName, path);
    EXPECT_EQ(form->windowTitle(), "Gridwright [" + path + "]");
  }
}

TEST_F(FileCommandsTest, ASaveAsThatCannotCreateTheFileKeepsTheOldName) {
  // A folder already holds the name taken.gam, so a file cannot be created there.
  QDir(folder.Path()).mkdir("taken.gam");
  for (const std::string name : {"no/such/folder/a.gam", "taken.gam"}) {
    SCOPED_TRACE(name);
    StartFromEarlierBoard();
    services.messages.clear();
    const QString path = Choose(name);
    form->Ui().SaveAs1->trigger();
    EXPECT_EQ(services.messages,
              std::vector<ShownMessage>{Error("Cannot create file " + path + ".")});
    ExpectEarlierBoardKept();
    // The failed save leaves no new entry in the folder.
    EXPECT_EQ(FolderEntries(), (QStringList{"taken.gam", "twx.txt"}));
  }
}

TEST_F(FileCommandsTest, CannotCreateSaysWhyUnderTheText) {
  QDir(folder.Path()).mkdir("taken.gam");
  const struct {
    std::string name;
    QString detail;
  } cases[] = {
      {"no/such/folder/a.gam", "No such file or directory"},
      {"taken.gam", "It is a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.message_details.clear();
    Choose(c.name);
    form->Ui().SaveAs1->trigger();
    EXPECT_EQ(services.message_details, std::vector<QString>{c.detail});
  }
}

TEST_F(FileCommandsTest, SaveAsRefusesWhatIsNoRegularFileAndLeavesItAlone) {
  const QByteArray pipe = QFile::encodeName(PathOf("pipe.gam"));
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  // A symbolic link to the FIFO must be refused as well, not followed.
  ASSERT_TRUE(QFile::link(PathOf("pipe.gam"), PathOf("link.gam")));
  // A device of its own, where the system lets this process make one.
  const QByteArray device = QFile::encodeName(PathOf("null.gam"));
  // Making a character device can fail without privileges, so that case runs only where mknod
  // succeeded.
  const bool with_device = ::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  // The listing taken before the saves is compared at the end, to show that none of them added or
  // replaced an entry.
  const QStringList entries = FolderEntries();

  std::vector<std::string> names = {"pipe.gam", "link.gam"};
  if (with_device) names.push_back("null.gam");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    StartFromEarlierBoard();
    services.messages.clear();
    services.message_details.clear();
    const QString path = Choose(name);
    form->Ui().SaveAs1->trigger();
    EXPECT_EQ(services.messages,
              std::vector<ShownMessage>{Error("Cannot create file " + path + ".")});
    EXPECT_EQ(services.message_details, std::vector<QString>{"It is not a regular file."});
    ExpectEarlierBoardKept();
  }
  struct stat info {};
  // The FIFO, and the device if one was made, are still of their own kinds after the refused
  // saves.
  ASSERT_EQ(::stat(pipe.constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  if (with_device) {
    ASSERT_EQ(::stat(device.constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
  EXPECT_EQ(FolderEntries(), entries);
}

// Lets no file of this process grow beyond a few bytes, as a full disk would;
// the limit holds for root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The old limits are kept so the destructor can put them back.
    getrlimit(RLIMIT_FSIZE, &saved_);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG ("File too large") instead of
    // ending the process.
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit changes, so the destructor may raise it again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Limits come back before the handler, so no write after this point can run into the lowered
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  sighandler_t old_handler_ = nullptr;
};

TEST_F(FileCommandsTest, AFailedWriteLeavesTheOldFileAsItWas) {
  // The first line, A,B, differs from the empty board the window holds, so an overwrite would
  // show.
  const std::string old_bytes = "A,B\r\n" + Repeat(kEmptyRowLine, 14);
  folder.Write("kept.gam", old_bytes);
  form->FileName = PathOf("kept.gam");
  form->SetCaptionFileName(form->FileName);
  const QString other = Choose("other.gam");
  {
    const FileSizeLimit full_disk(100);  // a board file takes at least 240 bytes
    form->Ui().Save1->trigger();         // to the current file
    form->Ui().SaveAs1->trigger();       // to a new one
  }
  // Both saves fail the same way, and the details carry the system's text for EFBIG.
  EXPECT_EQ(services.messages, (std::vector<ShownMessage>{Error("Stream write error."),
                                                          Error("Stream write error.")}));
  EXPECT_EQ(services.message_details, (std::vector<QString>{"File too large", "File too large"}));
  // The save to the current file failed without cutting the old file short.
  EXPECT_EQ(ReadBytes(PathOf("kept.gam")), old_bytes);
  EXPECT_FALSE(QFile::exists(other));
  EXPECT_EQ(FolderEntries(), (QStringList{"kept.gam", "twx.txt"}));  // no temporary file left
  EXPECT_EQ(form->FileName, PathOf("kept.gam"));
  EXPECT_EQ(form->windowTitle(), "Gridwright [" + PathOf("kept.gam") + "]");
}

TEST_F(FileCommandsTest, SaveWritesTheCurrentFileWithoutAsking) {
  folder.Write("game.gam", kEmptyBoardFile);
  const QString path = Choose("game.gam");
  form->Ui().Open1->trigger();
  // Column 14 of row 0 is the last cell of the first line written.
  form->BoardCells().SetCell(14, 0, "Q");

  form->Ui().Save1->trigger();

  EXPECT_EQ(services.file_requests.size(), 1u);  // only the Open dialog
  EXPECT_TRUE(services.messages.empty());
  // Cells opened from fourteen commas hold a space and are written quoted.
  EXPECT_EQ(ReadBytes(path),
            Repeat("\" \",", 14) + "Q\r\n" + Repeat(Repeat("\" \",", 14) + "\r\n", 14));
  EXPECT_EQ(form->FileName, path);
  EXPECT_EQ(form->windowTitle(), "Gridwright [" + path + "]");
}

TEST_F(FileCommandsTest, SaveWithoutACurrentFileAsksForOne) {
  form->Ui().Save1->trigger();  // cancelled
  EXPECT_EQ(services.file_requests.size(), 1u);
  EXPECT_TRUE(form->FileName.isEmpty());
  EXPECT_EQ(form->windowTitle(), "Gridwright [untitled]");

  const QString path = Choose("new.gam");
  form->Ui().Save1->trigger();
  EXPECT_EQ(services.file_requests.size(), 2u);
  // A new window's board writes plain commas, unlike the quoted spaces of an opened board, and
  // gives exactly the 240 bytes of kEmptyBoardFile.
  EXPECT_EQ(ReadBytes(path), kEmptyBoardFile);
  EXPECT_EQ(form->FileName, path);
  EXPECT_EQ(form->windowTitle(), "Gridwright [" + path + "]");
}

}  // namespace
}  // namespace gw::app
