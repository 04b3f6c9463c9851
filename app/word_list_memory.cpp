#include "app/word_list_memory.h"

#include <QSettings>

#include "app/program_identity.h"

namespace gw::app {
namespace {

constexpr char kWordListKey[] = "wordList";

// An INI file in the user's configuration folder, the same on every platform;
// tests move it with QSettings::setPath.
QSettings ProgramSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kProgramTitle),
                   QLatin1String(kProgramTitle));
}

}  // namespace

QString RememberedWordList() {
  return ProgramSettings().value(QLatin1String(kWordListKey)).toString();
}

void RememberWordList(const QString& setting) {
  ProgramSettings().setValue(QLatin1String(kWordListKey), setting);
}

}  // namespace gw::app
