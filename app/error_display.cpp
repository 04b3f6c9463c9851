/*
 * Formats an error's text and shows it in a message box titled with the program title, with its
 * detail when one is given.
 */
#include "app/error_display.h"

#include "app/program_identity.h"

namespace gw::app {

QString ErrorDisplayText(const QString& error_text) {
  // "Disk full" ends in l, which comes after '.', so it becomes "Disk full."; text ending in '.'
  // or ')' stays as it is.
  if (!error_text.isEmpty() && error_text.back() > QLatin1Char('.')) return error_text + '.';
  return error_text;
}

void ShowDefaultError(UiServices& services, const QString& error_text, const QString& detail) {
  const QString title = QString::fromLatin1(kProgramTitle);
  if (detail.isEmpty())
    services.ShowMessage(title, ErrorDisplayText(error_text), MessageIcon::kError);
  else
    services.ShowDetailedMessage(title, ErrorDisplayText(error_text), detail, MessageIcon::kError);
}

}  // namespace gw::app
