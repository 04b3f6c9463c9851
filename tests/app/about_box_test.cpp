/*
 * Checks the About dialog on its own and from the main window: where each control sits and which
 * panel holds it, its texts and fonts, the program picture at its own size and an empty picture
 * when the picture bytes are damaged. It also covers closing by OK or Enter with an accepted
 * result and opening centred on the screen. Tests that send clicks or keys first show the dialog
 * and wait until it is exposed. The last test runs in MainWindowTest, whose services record each
 * modal dialog and message.
 */
#include "app/about_box.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window_ui.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

TEST(AboutBox, ControlsSitAtTheirDesignedPlaces) {
  TAboutBox box;
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.size(), QSize(298, 213));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());  // not resizable
  EXPECT_FALSE(box.isVisible());

  // Geometry is relative to the parent, so the icon and bevel coordinates are measured from
  // Panel1's corner, not the dialog's.
  const struct {
    QWidget* control;
    QRect geometry;
  } placed[] = {
      {box.Panel1, {8, 8, 281, 161}},     {box.ProgramIcon, {8, 8, 57, 41}},
      {box.Bevel1, {5, 5, 38, 38}},       {box.Comments, {8, 72, 265, 81}},
      {box.OKButton, {111, 180, 75, 25}},
  };
  for (const auto& c : placed) EXPECT_EQ(c.control->geometry(), c.geometry) << c.control;
  for (QWidget* inside : {static_cast<QWidget*>(box.ProgramIcon), static_cast<QWidget*>(box.Bevel1),
                          static_cast<QWidget*>(box.ProductName), static_cast<QWidget*>(box.Label1),
                          static_cast<QWidget*>(box.Comments)})
    EXPECT_EQ(inside->parentWidget(), box.Panel1) << inside;
  EXPECT_EQ(box.ProductName->pos(), QPoint(104, 16));
  EXPECT_EQ(box.Label1->pos(), QPoint(93, 48));
}

TEST(AboutBox, TextsAndFonts) {
  TAboutBox box;
  const struct {
    QWidget* control;
    QString text;
    int pixel_size;
    bool bold;
  } cases[] = {
      {box.ProductName, "Gridwright", 19, true},
      {box.Label1, "Version 2.2 (11/22/02)", 13, true},
      {box.OKButton, "OK", 11, false},
  };
  for (const auto& c : cases) {
    // Each case is a label or a button; whichever cast gives null decides which text is read.
    const auto* label = qobject_cast<QLabel*>(c.control);
    const auto* button = qobject_cast<QPushButton*>(c.control);
    EXPECT_EQ(label != nullptr ? label->text() : button->text(), c.text);
    EXPECT_EQ(c.control->font().family(), "Arial") << c.text.toStdString();
    EXPECT_EQ(c.control->font().pixelSize(), c.pixel_size) << c.text.toStdString();
    EXPECT_EQ(c.control->font().bold(), c.bold) << c.text.toStdString();
  }
  // Four lines of comment, centred and wrapped inside their box, the credit last.
  const QStringList lines = box.Comments->text().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[3].contains("the Gridwright team")) << lines[3].toStdString();
  EXPECT_TRUE(box.Comments->wordWrap());
  EXPECT_TRUE(box.Comments->alignment() & Qt::AlignHCenter);
  // heightForWidth at the box width of 265 is the height the wrapped text needs, which must stay
  // within the box's 81.
  EXPECT_LE(box.Comments->heightForWidth(265), 81);  // every line fits without cutting
  EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(AboutBox, ShowsTheProgramPictureAtItsOwnSize) {
  TAboutBox box;
  const QPixmap picture = box.ProgramIcon->pixmap();
  // The 57 by 41 label shows the picture unscaled at 32 by 32, in its top-left corner.
  EXPECT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(box.ProgramIcon->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(AboutBox, ADamagedPictureLeavesTheBoxEmptyAndTheDialogWorking) {
  QByteArray damaged = ProgramPictureJpeg();
  // Cutting the JPEG to its first third gives bytes that yield a null pixmap, yet the dialog must
  // still open and close.
  damaged.truncate(damaged.size() / 3);
  TAboutBox box(nullptr, damaged);
  EXPECT_TRUE(box.ProgramIcon->pixmap().isNull());
  box.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.OKButton->click();
  EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, OkAndEnterCloseItWithAnOkResult) {
  for (const bool by_enter : {false, true}) {
    TAboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Return closes the dialog through OK being its default button.
    if (by_enter)
      QTest::keyClick(&box, Qt::Key_Return);
    else
      box.OKButton->click();
    EXPECT_FALSE(box.isVisible()) << by_enter;
    EXPECT_EQ(box.result(), QDialog::Accepted) << by_enter;
  }
}

TEST(AboutBox, OpensCentredOnTheScreen) {
  TAboutBox box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // The frame's centre, title bar included, is compared with the centre of the screen's available
  // area; a Manhattan distance of up to 2 is allowed.
  const QPoint offset = box.frameGeometry().center() - box.screen()->availableGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(MainWindowTest, AboutShowsTheProgramsDialogModally) {
  TAboutBox box;
  // Setting AboutBox makes the About command show this dialog instead of one of its own.
  form->AboutBox = &box;
  form->Ui().About1->trigger();
  ASSERT_EQ(services.modal_dialogs.size(), 1u);
  EXPECT_EQ(services.modal_dialogs[0], &box);
  EXPECT_TRUE(services.messages.empty());
  // Cleared before box is destroyed at the end of this test.
  form->AboutBox = nullptr;

  // A window started on its own shows a dialog of its own.
  form->Ui().About1->trigger();
  EXPECT_EQ(services.modal_dialogs.size(), 2u);
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace gw::app
