// The File menu's board commands: New, Open..., Save and Save As...
#include <QDir>
#include <QFileInfo>

#include "app/board_file_io.h"
#include "app/board_folder.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"

namespace gw::app {
namespace {

using AskFileName = QString (UiServices::*)(const FileDialogRequest&);

// Runs a board-file dialog from the folder of the last board; it offers the name
// chosen last time when that file lies there, and keeps the one chosen now. Empty
// when the user cancels.
QString AskBoardFileName(UiServices& services, AskFileName ask, FileDialogRequest& dialog) {
  dialog.initial_dir = BoardDialogFolder();
  if (QDir(QFileInfo(dialog.initial_name).absolutePath()) != QDir(dialog.initial_dir))
    dialog.initial_name.clear();
  const QString chosen = (services.*ask)(dialog);
  if (!chosen.isEmpty()) dialog.initial_name = chosen;
  return chosen;
}

}  // namespace

void TForm1::New1Click() {
  CreditsRunning = false;
  BoardCells().Clear();
  FileName.clear();
  SetCaptionFileName(QStringLiteral("untitled"));
}

void TForm1::Open1Click() {
  const QString path = AskBoardFileName(services_, &UiServices::AskOpenFileName, Opener);
  if (path.isEmpty()) return;
  // The whole file is read and checked first: a file that is no board changes nothing.
  BoardCells().SetBoard(OpenBoardFile(path));
  SetCaptionFileName(path);
  FileName = path;
  RememberBoardFolder(path);
}

void TForm1::Save1Click() {
  if (FileName.isEmpty()) {
    SaveAs1Click();
    return;
  }
  SaveBoardFile(FileName, BoardCells().Board());
}

void TForm1::SaveAs1Click() {
  const QString path = AskBoardFileName(services_, &UiServices::AskSaveFileName, Saver);
  if (path.isEmpty()) return;
  // The caption and file name follow only a file that was really written.
  SaveBoardFile(path, BoardCells().Board());
  SetCaptionFileName(path);
  FileName = path;
  RememberBoardFolder(path);
}

}  // namespace gw::app
