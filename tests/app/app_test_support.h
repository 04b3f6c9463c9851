#pragma once
// A program folder made for one test, and a main window started from it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_settings.h"
#include "fake_ui_services.h"

// Shows a QString as its text when a test fails.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace gw::app::testing {

// A fresh folder, removed with the object, optionally holding a dictionary file.
class ProgramFolder {
 public:
  ProgramFolder() = default;
  explicit ProgramFolder(const std::string& dictionary) { Write("twx.txt", dictionary); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(FilePath(name), std::ios::binary) << bytes;
  }
  std::string FilePath(const std::string& name) const {
    return (dir_.path() + '/').toStdString() + name;
  }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// A main window over a small dictionary, shown and active, with recording services.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings().clear();  // every window starts as in its first run
    form = std::make_unique<TForm1>(folder.Path(), services);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { form.reset(); }

  // Gives w the keyboard focus and lets the focus events run.
  static void Focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  ProgramFolder folder{"CAT\r\nDOG\r\nZEBRA\r\n"};
  FakeUiServices services;
  std::unique_ptr<TForm1> form;
};

}  // namespace gw::app::testing
