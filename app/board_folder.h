#pragma once
// Where the board-file dialogs start: the folder of the last board opened or
// saved, remembered across runs in the program's settings, else the user's
// documents folder. Never the program's own folder, which may not be writable.
#include <QString>

namespace gw::app {

// The remembered folder when it still exists, else the user's documents folder,
// else the home folder, else the root folder: always a folder that exists.
QString BoardDialogFolder();

// Remembers the folder of the board file at path for the next dialog, in this run
// and the next ones.
void RememberBoardFolder(const QString& path);

}  // namespace gw::app
