// The Gridwright window program. It takes no arguments and reads its dictionary
// from its own folder.
#include <QApplication>
#include <iostream>

#include "app/display_check.h"
#include "app/qt_ui_services.h"
#include "app/startup.h"

int main(int /*argc*/, char** argv) {
  if (const auto message = gw::app::MissingDisplayMessage(gw::app::CurrentDisplayEnvironment())) {
    std::cerr << *message << '\n';
    return 1;
  }
  // Qt sees only the program name, so no argument changes how the program runs.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  gw::app::QtUiServices services;
  return gw::app::RunProgram(app, QCoreApplication::applicationDirPath(), services);
}
