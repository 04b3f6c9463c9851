#include "app/board_file_io.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <string>

#include "app/error_display.h"
#include "core/board_file.h"

namespace gw::app {
namespace {

// An error text as the error display reads it back: in the local 8-bit encoding.
[[noreturn]] void Fail(const QString& text) {
  throw CommandError(text.toLocal8Bit().toStdString());
}

}  // namespace

FileDialogRequest BoardFileDialogRequest() {
  FileDialogRequest request;
  request.filter = QStringLiteral("Gridset files (*.gam)");
  request.default_suffix = QStringLiteral("gam");
  return request;
}

BoardModel OpenBoardFile(const QString& path) {
  BoardFileRead read = ReadBoardFile(QFile::encodeName(path).toStdString());
  if (!read.board) throw CommandError(read.error);
  return std::move(*read.board);
}

void SaveBoardFile(const QString& path, const BoardModel& board) {
  const std::string bytes = BoardFileBytes(board);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    Fail(QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(path));
  const auto size = static_cast<qint64>(bytes.size());
  // The explicit flush matters: a commit whose own flush writes only part of the
  // bytes (a full disk) still renames the short file into place.
  if (file.write(bytes.data(), size) != size || !file.flush() || !file.commit())
    Fail(QStringLiteral("Stream write error"));
}

}  // namespace gw::app
