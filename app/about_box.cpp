#include "app/about_box.h"

#include <QFile>
#include <QScreen>

#include "app/jpeg_image.h"

// The picture is a resource of a static library, which nothing would pull into
// the program unless named; Qt's initializer must be named outside any namespace.
static void InitAboutBoxResources() {
  Q_INIT_RESOURCE(about_box);
}

namespace gw::app {
namespace {

constexpr char kPictureResource[] = ":/about/program_picture.jpg";

constexpr char kComments[] =
    "It finds the words, you take the points.\n"
    "No tiles were harmed in its making.\n"
    "Blanks are wild, and so are we.\n"
    "\u00a9 2001\u20132026 the Gridwright team";

QFont ArialFont(int pixel_size, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QLabel* NewLabel(const QString& text, QWidget* parent, QPoint at, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

QByteArray ProgramPictureJpeg() {
  InitAboutBoxResources();
  QFile file{QString::fromLatin1(kPictureResource)};
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TAboutBox::TAboutBox(QWidget* parent, const QByteArray& picture) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialFont(11, false));
  setFixedSize(kClientSize);

  // A lowered outer and a raised inner bevel: Qt draws that as a sunken box.
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 281, 161);

  Bevel1 = new QFrame(Panel1);
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(5, 5, 38, 38);

  // The picture keeps its own size in the top-left corner of its box, inside the bevel.
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(8, 8, 57, 41);
  ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ProgramIcon->setPixmap(QPixmap::fromImage(DecodeJpeg(picture)));

  ProductName =
      NewLabel(QStringLiteral("Gridwright"), Panel1, QPoint(104, 16), ArialFont(19, true));
  Label1 = NewLabel(QStringLiteral("Version 2.2 (11/22/02)"), Panel1, QPoint(93, 48),
                    ArialFont(13, true));

  Comments = new QLabel(QString::fromUtf8(kComments), Panel1);
  Comments->setGeometry(8, 72, 265, 81);
  Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Comments->setWordWrap(true);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
  accept();
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* shown_on = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(shown_on->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace gw::app
