#pragma once
// Start-up: the program runs only when its folder holds the dictionary; it then
// names itself, creates the main window and the hidden About dialog, in that
// order, and runs until the main window closes.
#include <QApplication>
#include <QString>
#include <memory>
#include <optional>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/ui_services.h"

namespace gw::app {

// The path of the dictionary file in the program folder.
QString DictionaryPath(const QString& program_dir);

// The help file's path: the program folder followed by the help file name set at
// start-up; empty before start-up has set it.
QString HelpFilePath(const QString& program_dir);

// The two windows of a running program. The About dialog goes first when they end.
struct ProgramWindows {
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TAboutBox> AboutBox;
};

// Without a dictionary file in program_dir: shows "Dictionary: Twx.txt not found.
// Quitting...", sets nothing and returns no windows. Otherwise sets the application
// title and help file and creates the main window, then the hidden About dialog.
std::optional<ProgramWindows> StartProgram(const QString& program_dir, UiServices& services);

// The whole run: start-up, the main window shown, the event loop until it closes.
// Returns the exit code: 1 when the dictionary is missing.
int RunProgram(QApplication& app, const QString& program_dir, UiServices& services);

}  // namespace gw::app
