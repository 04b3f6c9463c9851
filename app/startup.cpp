#include "app/startup.h"

#include <QDir>
#include <QFileInfo>

#include "app/focus_frame_style.h"
#include "app/program_icon.h"
#include "app/program_identity.h"

namespace gw::app {
namespace {
// Where the application keeps its help file name, as it keeps its title.
constexpr char kHelpFileProperty[] = "helpFile";
}  // namespace

QString DictionaryPath(const QString& program_dir) {
  return QDir(program_dir).filePath(QLatin1String(kDictionaryFileName));
}

QString HelpFilePath(const QString& program_dir) {
  const QString name = qApp->property(kHelpFileProperty).toString();
  return name.isEmpty() ? QString() : QDir(program_dir).filePath(name);
}

std::optional<ProgramWindows> StartProgram(const QString& program_dir, UiServices& services) {
  // A folder of that name is no dictionary file.
  if (!QFileInfo(DictionaryPath(program_dir)).isFile()) {
    services.ShowMessage(QLatin1String(kProgramTitle),
                         QStringLiteral("Dictionary: Twx.txt not found. Quitting..."),
                         MessageIcon::kNone);
    return std::nullopt;
  }
  // The application's name, not its display name: Qt would append a display name to
  // every window caption.
  QCoreApplication::setApplicationName(QLatin1String(kProgramTitle));
  qApp->setProperty(kHelpFileProperty, QLatin1String(kHelpFileName));
  ProgramWindows windows;
  windows.Form1 = std::make_unique<TForm1>(program_dir, services);
  windows.AboutBox = std::make_unique<TAboutBox>();
  windows.Form1->AboutBox = windows.AboutBox.get();
  return windows;
}

int RunProgram(QApplication& app, const QString& program_dir, UiServices& services) {
  app.setWindowIcon(ProgramIcon());
  app.setStyle(new FocusFrameStyle);  // the application owns it
  std::optional<ProgramWindows> windows = StartProgram(program_dir, services);
  if (!windows) return 1;
  windows->Form1->show();
  return app.exec();
}

}  // namespace gw::app
