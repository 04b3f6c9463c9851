// The Help menu: the help window at its first topic, and the About dialog.
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/startup.h"

namespace gw::app {

void TForm1::Index1Click() {
  if (!services_.ShowHelp(HelpFilePath(AppDir), QStringLiteral("ID_0003")))
    services_.ShowMessage(QLatin1String(kProgramTitle), QStringLiteral("Help file not found!"),
                          MessageIcon::kWarning);
}

void TForm1::About1Click() {
  if (AboutBox != nullptr) {
    services_.ShowModal(*AboutBox);
    return;
  }
  // A window started without the program's dialogs still has something to show.
  TAboutBox box(this);
  services_.ShowModal(box);
}

}  // namespace gw::app
