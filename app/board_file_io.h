#pragma once
// Board files as the window opens and saves them. A file is read whole and
// checked before the board changes, and written to a temporary file beside it
// that then takes its place, so a failed save leaves the old file as it was.
#include <QString>

#include "app/ui_services.h"
#include "core/board_model.h"

namespace gw::app {

// What the open and save dialogs for board files start from: "Gridset files
// (*.gam)" with the default extension "gam".
FileDialogRequest BoardFileDialogRequest();

// The board held by the file at path. Throws CommandError with one sentence naming
// the file when it cannot be read or is no board file.
BoardModel OpenBoardFile(const QString& path);

// Replaces the file at path by the board's file in one step. Throws CommandError
// "Cannot create file <path>" when the file cannot be created or path names
// something other than a regular file (a folder, FIFO or device), and "Stream
// write error" when writing fails, each with the reason as its detail; the file
// at path is then untouched.
void SaveBoardFile(const QString& path, const BoardModel& board);

}  // namespace gw::app
