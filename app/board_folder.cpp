#include "app/board_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/program_settings.h"

namespace gw::app {
namespace {

constexpr char kBoardFolderKey[] = "boardFolder";

}  // namespace

QString BoardDialogFolder() {
  const QString remembered = ProgramSettings().value(QLatin1String(kBoardFolderKey)).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  // A dialog given a folder that is not there offers its name as a file name.
  const QString home = QDir::homePath();
  return QFileInfo(home).isDir() ? home : QDir::rootPath();
}

void RememberBoardFolder(const QString& path) {
  ProgramSettings().setValue(QLatin1String(kBoardFolderKey), QFileInfo(path).absolutePath());
}

}  // namespace gw::app
