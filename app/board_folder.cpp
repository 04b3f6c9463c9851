#include "app/board_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace gw::app {
namespace {

constexpr char kBoardFolderKey[] = "Files/BoardFolder";

}  // namespace

QString BoardDialogFolder() {
  const QString remembered = QSettings().value(QLatin1String(kBoardFolderKey)).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberBoardFolder(const QString& path) {
  QSettings().setValue(QLatin1String(kBoardFolderKey), QFileInfo(path).absolutePath());
}

}  // namespace gw::app
