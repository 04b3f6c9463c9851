// A long search lets the window's events run: it repaints, blinks and answers
// commands meanwhile, and only its own guards hold.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

// Enough seven-letter words that a walk over them surely outlasts the 10 ms
// after which a search first lets events run; none holds a Q.
Dictionary LongDictionary() {
  std::vector<std::string> words;
  constexpr int kWords = 2'000'000;
  words.reserve(kWords);
  std::string word = "AAAAAAA";
  for (int i = 0; i < kWords; ++i) {
    for (int n = i, place = 6; place >= 0; --place, n /= 16)
      word[static_cast<size_t>(place)] = static_cast<char>('A' + n % 16);
    words.push_back(word);
  }
  words.push_back("QAT");
  return Dictionary(std::move(words));
}

class LongSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(folder.Path(), services,
                                    [](const std::string&) { return LongDictionary(); });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // What the window looked like when events first ran during the command.
  struct MidRun {
    bool ran = false;
    bool go_enabled = true;
    bool inspect_enabled = true;
    bool blinking = false;
    QString blink_text;
  };
  // Arranges for the first pass of events to record the window and press F6.
  MidRun& RecordMidRun() {
    QTimer::singleShot(0, form.get(), [this] {
      mid_run = {true, form->Ui().Button1->isEnabled(), form->Ui().NormalInspect1->isEnabled(),
                 form->Ui().Seiko->isActive(), form->BlinkText};
      QTest::keyClick(form.get(), Qt::Key_F6);
    });
    return mid_run;
  }

  testing::ProgramFolder folder;
  testing::FakeUiServices services;
  std::unique_ptr<TForm1> form;
  MidRun mid_run;
};

TEST_F(LongSearchTest, GoKeepsOnlyItsOwnButtonDisabled) {
  form->Ui().edRack->setText("Q");
  form->Ui().rdgFindOptions->SetItemIndex(1);
  const MidRun& seen = RecordMidRun();
  form->Ui().Button1->click();
  ASSERT_TRUE(seen.ran);
  EXPECT_FALSE(seen.go_enabled);
  EXPECT_TRUE(seen.inspect_enabled);
  EXPECT_TRUE(seen.blinking);
  EXPECT_EQ(seen.blink_text, "Searching...");
  // The menu shortcut pressed meanwhile did its work.
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "INSPECT");
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "Found: 1 words...");
  EXPECT_TRUE(form->Ui().Button1->isEnabled());
}

TEST_F(LongSearchTest, AnInspectionKeepsTheInspectItemsDisabled) {
  form->BoardCells().SetCell(1, 7, "A");
  form->SetBoardSelection({0, 7, 6, 7});
  form->Ui().edRack->setText("ABCDEF");
  const MidRun& seen = RecordMidRun();
  form->Ui().NormalInspect1->trigger();
  ASSERT_TRUE(seen.ran);
  EXPECT_TRUE(seen.go_enabled);
  EXPECT_FALSE(seen.inspect_enabled);
  EXPECT_TRUE(seen.blinking);
  EXPECT_EQ(seen.blink_text, "Inspecting...");
  EXPECT_EQ(form->StatusText(TForm1::kModePanel), "INSPECT");
  EXPECT_TRUE(form->Ui().NormalInspect1->isEnabled());
}

}  // namespace
}  // namespace gw::app
