// The Help menu's About dialog.
#include "app/about_box.h"
#include "app/main_window.h"

namespace gw::app {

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
