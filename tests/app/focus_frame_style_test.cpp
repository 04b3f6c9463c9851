// A push button shows when the keyboard has given it the focus, also when it is
// the window's default button.
#include "app/focus_frame_style.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace gw::app {
namespace {

// A rack box and a default button beside it, the button drawn by the style.
class FocusFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(button);
    button->setDefault(true);
    button->setStyle(&style);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  QImage Button() const { return button->grab().toImage(); }

  FocusFrameStyle style;
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  QPushButton* button = new QPushButton(QStringLiteral("&Go"), &window);
};

TEST_F(FocusFrameTest, TabToTheDefaultButtonChangesHowItLooks) {
  const QImage unfocused = Button();
  QTest::keyClick(box, Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  EXPECT_NE(Button(), unfocused);
  QTest::keyClick(button, Qt::Key_Backtab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(Button(), unfocused);
}

TEST_F(FocusFrameTest, FocusGivenWithoutTheKeyboardShowsNoFrame) {
  const QImage unfocused = Button();
  button->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  EXPECT_EQ(Button(), unfocused);
}

}  // namespace
}  // namespace gw::app
