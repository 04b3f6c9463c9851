#pragma once
// The About dialog: created hidden at start-up and shown on request, a fixed
// dialog centred on the screen with the program picture, name, version and a
// few words from the team.
#include <QByteArray>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace gw::app {

// The program picture as the program carries it: a 32 x 32 colour JPEG.
QByteArray ProgramPictureJpeg();

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{298, 213};

  // Builds the dialog around picture (JPEG bytes); a picture that does not decode
  // leaves the picture box empty.
  explicit TAboutBox(QWidget* parent = nullptr, const QByteArray& picture = ProgramPictureJpeg());

  // Closes the dialog with an OK result.
  void OKButtonClick();

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  // Centres the dialog on its screen each time it opens.
  void showEvent(QShowEvent* event) override;
};

}  // namespace gw::app
