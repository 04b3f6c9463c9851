#include "app/board_file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "app/error_display.h"
#include "core/board_file.h"

namespace gw::app {
namespace {

// An error text and its reason as the error display reads them back: in the local
// 8-bit encoding.
[[noreturn]] void Fail(const QString& text, const QString& reason) {
  throw CommandError(text.toLocal8Bit().toStdString(), reason.toLocal8Bit().toStdString());
}

[[noreturn]] void CannotCreate(const QString& path, const QString& reason) {
  Fail(QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(path), reason);
}

// Only a regular file is replaced: a save would put a regular file in place of a
// FIFO or device, and a folder cannot be replaced at all. A link counts as what
// it leads to; a name that leads nowhere yet is created.
void RefuseSpecialTarget(const QString& path) {
  const QFileInfo target(path);
  if (!target.exists() || target.isFile()) return;
  CannotCreate(path, target.isDir() ? QStringLiteral("It is a folder.")
                                    : QStringLiteral("It is not a regular file."));
}

// Writes every byte; false on failure. A short write is followed by another, so
// that a full disk ends in a failed write, which leaves the system's reason behind.
bool WriteAll(QSaveFile& file, const std::string& bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  for (qint64 done = 0; done < size;) {
    const qint64 written = file.write(bytes.data() + done, size - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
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
  RefuseSpecialTarget(path);
  const std::string bytes = BoardFileBytes(board);
  QSaveFile file(path);
  // Unbuffered, so that each write reaches the system and a failed one says why.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    CannotCreate(path, file.errorString());
  // The explicit flush matters: a commit whose own flush writes only part of the
  // bytes (a full disk) still renames the short file into place.
  if (!WriteAll(file, bytes) || !file.flush() || !file.commit())
    Fail(QStringLiteral("Stream write error"), file.errorString());
}

}  // namespace gw::app
