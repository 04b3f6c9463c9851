/*
 * Builds the program's QSettings as an INI file in the user's scope.
 */
#include "app/program_settings.h"

#include "app/program_identity.h"

namespace gw::app {

QSettings ProgramSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kProgramTitle),
                   QLatin1String(kProgramTitle));
}

}  // namespace gw::app
