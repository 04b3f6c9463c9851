#pragma once
// The About dialog: created hidden at start-up and shown on request.
#include <QDialog>

namespace gw::app {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace gw::app
