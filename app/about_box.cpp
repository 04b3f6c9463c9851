#include "app/about_box.h"

namespace gw::app {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About"));
}

}  // namespace gw::app
