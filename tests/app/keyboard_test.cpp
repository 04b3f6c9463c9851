// Reaching the window's commands from the keyboard.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, EveryUnderlinedLetterOfTheEditMenuChoosesItsItem) {
  const struct {
    char key;
    QAction* item;
  } cases[] = {
      {'f', form->Ui().PasteSpecial1},
      {'n', form->Ui().PasteSpecial1},
      {'y', form->Ui().PastefromYd1},
      {'t', form->Ui().Cut1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    QMenu& menu = *form->Ui().Edit1;
    menu.popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy chosen(c.item, &QAction::triggered);
    QTest::keyClick(&menu, c.key);
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(menu.isVisible());
  }
}

}  // namespace
}  // namespace gw::app
