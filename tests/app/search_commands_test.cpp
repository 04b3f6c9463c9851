// "&Go" and the three Inspect commands of the board's popup menu, end to end in
// a window over a small dictionary.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "app/credits_stage.h"
#include "app/error_display.h"
#include "app/inspect_dispatch.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/null_ui_services.h"
#include "app/qt_event_pump.h"
#include "app/text_convert.h"
#include "app_test_support.h"
#include "core/attached_inspection.h"
#include "core/inspect_commands.h"
#include "tests/core/row_printer.h"

namespace gw::app {
namespace {

// Seven words with CRLF line ends, which the fixture writes as twx.txt in the program folder.
constexpr char kDictionary[] = "CAT\r\nHAT\r\nOH\r\nSTAIN\r\nSTAINS\r\nRETAINS\r\nZEBRA\r\n";

// ?AT across row 7 from column 3 (a double-letter square), an O above the empty cell.
constexpr Selection kHatSegment{3, 7, 5, 7};

// A single row standing for an earlier search; tests compare against it to see whether a command
// replaced the list.
const std::vector<ResultRow> kEarlierRows = {{"EARLIER", 7, 7, RowImage::kWholeRack}};

using testing::ShownMessage;

class SearchCommandsTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    // Written before the base SetUp runs, so the folder already holds the dictionary when that
    // setup does its work.
    folder.Write("twx.txt", kDictionary);
    MainWindowTest::SetUp();
  }

  // Fills the board for kHatSegment: A and T at columns 4 and 5 of row 7, column 3 left empty, and
  // an O at row 6 above that gap, so any letter placed there forms a down word that starts with O.
  void PutHatBoard() {
    form->BoardCells().SetCell(4, 7, "A");
    form->BoardCells().SetCell(5, 7, "T");
    form->BoardCells().SetCell(3, 6, "O");
  }

  // Rows a previous search left, which a refused command must keep.
  void ListEarlierRows() {
    std::vector<ResultRow> rows = kEarlierRows;
    form->Ui().ResultItems->Append(rows);
  }

  // A reference into the model, so it shows the rows as they are at each call.
  const std::vector<ResultRow>& Rows() const { return form->Ui().ResultItems->Rows(); }

  // What every finished search leaves: the blink stopped, panel 0 empty, the time shown.
  void ExpectFinished() const {
    EXPECT_FALSE(form->Ui().Seiko->isActive());
    EXPECT_TRUE(form->StatusText(TForm1::kBlinkPanel).isEmpty());
    // Seconds and milliseconds with unit labels, such as "0 (s) 12 (ms)"; the regex is static so
    // the pattern is built once for all calls.
    static const QRegularExpression kTime(
        QStringLiteral("^[0-9]{1,2} \\(s\\) [0-9]{1,3} \\(ms\\)$"));
    EXPECT_TRUE(kTime.match(form->StatusText(TForm1::kTimePanel)).hasMatch())
        << form->StatusText(TForm1::kTimePanel).toStdString();
  }

  void ExpectInspectItemsEnabled() const {
    EXPECT_TRUE(form->Ui().NormalInspect1->isEnabled());
    EXPECT_TRUE(form->Ui().Fuzzylogic1->isEnabled());
    EXPECT_TRUE(form->Ui().Inspectattached1->isEnabled());
  }
};

TEST_F(SearchCommandsTest, GoListsTheRackWordsWithCountAndTime) {
  const struct {
    const char* rack;
    int mode;
    std::vector<ResultRow> rows;
  } cases[] = {
      // Seven letters: only the seven-letter word uses every tile.
      {"AEINRST", 0, {{"STAIN", 5, 5, RowImage::kWord}, {"RETAINS", 7, 7, RowImage::kWholeRack}}},
      // The rack text as it stands: a trailing space makes it eight long.
      {"AEINRST ", 0, {{"STAIN", 5, 5, RowImage::kWord}, {"RETAINS", 7, 7, RowImage::kWord}}},
      // Not upper-cased by the search: lower-case letters match no dictionary letter.
      {"aeinrst", 0, {}},
      {"TA",
       1,
       {{"CAT", 5, 3, RowImage::kWord},
        {"HAT", 6, 3, RowImage::kWord},
        {"STAIN", 5, 5, RowImage::kWord},
        {"STAINS", 6, 6, RowImage::kWord},
        {"RETAINS", 7, 7, RowImage::kWord}}},
  };
  // In each case, mode is the index of the search option, and rows must equal the result list
  // exactly. The trailing space makes the rack eight long, so RETAINS no longer uses the whole
  // rack and gets kWord. In mode 1 with TA, the rows are every dictionary word that holds both T
  // and A; OH and ZEBRA each lack one of them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rack);
    // An earlier row is listed in each round, so exact equality with the case's rows shows that
    // the search replaced it.
    ListEarlierRows();
    form->Ui().edRack->setText(c.rack);
    form->Ui().rdgFindOptions->SetItemIndex(c.mode);
    form->Ui().Button1->click();
    EXPECT_EQ(Rows(), c.rows);
    // The count follows the number of rows, so the lower-case rack reads "Found: 0 words...".
    EXPECT_EQ(form->StatusText(TForm1::kProgressPanel),
              QStringLiteral("Found: %1 words...").arg(c.rows.size()));
    // BlinkText keeps the search's word after the search ends, while the blink panel itself is
    // empty.
    EXPECT_EQ(form->BlinkText, "Searching...");
    ExpectFinished();
    EXPECT_TRUE(form->Ui().Button1->isEnabled());
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(SearchCommandsTest, ANewSearchShowsNoCountOrTimeOfTheOneBefore) {
  form->Ui().edRack->setText("AEINRST");
  form->Ui().Button1->click();
  ASSERT_FALSE(form->StatusText(TForm1::kProgressPanel).isEmpty());
  // The starting values tell a handler that never ran apart from one that saw empty panels.
  QString count_while_running = "not seen";
  QString time_while_running = "not seen";
  // The rows arrive before the new count is written.
  QObject::connect(form->Ui().ResultItems, &QAbstractItemModel::rowsInserted, form.get(), [&] {
    count_while_running = form->StatusText(TForm1::kProgressPanel);
    time_while_running = form->StatusText(TForm1::kTimePanel);
  });
  form->Ui().Button1->click();
  EXPECT_EQ(count_while_running, "");
  EXPECT_EQ(time_while_running, "");
}

TEST_F(SearchCommandsTest, GoWithABlankRackDoesNothingAtAll) {
  for (const char* rack : {"", "   "}) {
    ListEarlierRows();
    form->Ui().edRack->setText(rack);
    form->Ui().Button1->click();
    // The earlier row stays: exactly one row, both for the empty rack and for spaces alone.
    EXPECT_EQ(Rows().size(), 1u) << '"' << rack << '"';
    EXPECT_TRUE(form->BlinkText.isEmpty());
    for (int panel : {0, 2, 3}) EXPECT_TRUE(form->StatusText(panel).isEmpty()) << panel;
    EXPECT_TRUE(form->Ui().Button1->isEnabled());
    // Cleared so that the next round's ListEarlierRows does not leave two rows and break the size
    // check.
    form->Ui().ResultItems->Clear();
  }
}

TEST_F(SearchCommandsTest, InspectCommandsRefuseWithTheirMessages) {
  using Handler = void (TForm1::*)();
  // Spans rows 6 and 7 and columns 3 and 4.
  const Selection two_by_two{3, 6, 4, 7};
  // Columns 6 to 8 of row 7 hold no letter after PutHatBoard.
  const Selection only_empty_cells{6, 7, 8, 7};
  const struct {
    const char* name;
    Handler handler;
    Selection selection;
    const char* rack;
    std::string_view text;
    MessageIcon icon;
  } cases[] = {
      {"rack: two rows and two columns", &TForm1::NormalInspect1Click, two_by_two, "HC",
       kInspectWithRackRefusal, MessageIcon::kWarning},
      {"rack: blank rack", &TForm1::NormalInspect1Click, kHatSegment, "  ", kInspectWithRackRefusal,
       MessageIcon::kWarning},
      {"possibilities: no letter in the segment", &TForm1::Fuzzylogic1Click, only_empty_cells, "HC",
       kPossibilitiesRefusal, MessageIcon::kInformation},
      {"possibilities: seven empty cells", &TForm1::Fuzzylogic1Click, Selection{0, 7, 8, 7}, "",
       kPossibilitiesRefusal, MessageIcon::kInformation},
      {"attached: two rows and two columns", &TForm1::Inspectattached1Click, two_by_two, "HC",
       kAttachedRefusal, MessageIcon::kWarning},
      {"attached: blank rack", &TForm1::Inspectattached1Click, kHatSegment, "", kAttachedRefusal,
       MessageIcon::kWarning},
  };
  PutHatBoard();
  // Selection{0, 7, 8, 7} covers nine cells of row 7, and only columns 4 and 5 hold letters, which
  // leaves seven empty cells. That case is refused even with an empty rack, while the same command
  // on kHatSegment with a blank rack says nothing, as the next test shows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages and rows are reset in every round, so each case is judged on its own output alone.
    services.messages.clear();
    form->Ui().ResultItems->Clear();
    ListEarlierRows();
    form->SetBoardSelection(c.selection);
    form->Ui().edRack->setText(c.rack);
    (form.get()->*c.handler)();
    // The text is the core's constant turned into a QString, and exactly one message may be shown.
    const ShownMessage expected{"Gridwright", FromText(c.text), c.icon};
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{expected});
    EXPECT_EQ(Rows(), kEarlierRows);
    EXPECT_TRUE(form->StatusText(TForm1::kProgressPanel).isEmpty());
    ExpectInspectItemsEnabled();
  }
}

TEST_F(SearchCommandsTest, PossibilitiesWithABlankRackDoesNothing) {
  PutHatBoard();
  ListEarlierRows();
  form->SetBoardSelection(kHatSegment);
  // trigger() goes through the action, unlike the direct handler calls above; edRack is never set
  // in this test.
  form->Ui().Fuzzylogic1->trigger();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Rows(), kEarlierRows);
  EXPECT_TRUE(form->StatusText(TForm1::kProgressPanel).isEmpty());
  ExpectInspectItemsEnabled();
}

TEST_F(SearchCommandsTest, ADisabledInspectItemReturnsAtOnce) {
  using Handler = void (TForm1::*)();
  const std::pair<QAction*, Handler> items[] = {
      {form->Ui().NormalInspect1, &TForm1::NormalInspect1Click},
      {form->Ui().Fuzzylogic1, &TForm1::Fuzzylogic1Click},
      {form->Ui().Inspectattached1, &TForm1::Inspectattached1Click},
  };
  PutHatBoard();
  form->SetBoardSelection(kHatSegment);
  form->Ui().edRack->setText("HC");
  ListEarlierRows();
  for (const auto& [item, handler] : items) {
    SCOPED_TRACE(item->text().toStdString());
    // A disabled action never fires; a nested event could still reach the handler.
    item->setEnabled(false);
    (form.get()->*handler)();
    EXPECT_EQ(Rows(), kEarlierRows);
    EXPECT_FALSE(item->isEnabled());
    // Enabled again so that only one item is disabled at a time.
    item->setEnabled(true);
  }
}

TEST_F(SearchCommandsTest, InspectRunsListTheSegmentsWords) {
  using Handler = void (TForm1::*)();
  const struct {
    const char* name;
    Handler handler;
    const char* rack;
    std::vector<ResultRow> rows;
    const char* final_status;
    const char* blink;
  } cases[] = {
      // C and H on a double-letter square.
      {"with rack",
       &TForm1::NormalInspect1Click,
       "HC",
       {{"CAT", 8, 3, RowImage::kWord}, {"HAT", 10, 3, RowImage::kWord}},
       "Finished: 2 found...",
       "Inspecting..."},
      // Every letter at an empty place comes from a blank and scores nothing.
      {"possibilities",
       &TForm1::Fuzzylogic1Click,
       "Q",
       {{"cAT", 2, 3, RowImage::kWord}, {"hAT", 2, 3, RowImage::kWord}},
       "Finished: 2 found...",
       "Inspecting..."},
      // Only HAT makes a cross-word with the O above: OH, scored down from the O.
      {"attached, rack upper-cased",
       &TForm1::Inspectattached1Click,
       "hc",
       {{"HAT", 10, 3, RowImage::kAcrossWord}, {"OH", 9, 2, RowImage::kDownWord}},
       "Found: 1 words ...",
       "Checking..."},
  };
  PutHatBoard();
  form->EditMode1Click();  // inspect mode, as a user would be
  form->SetBoardSelection(kHatSegment);
  // Blanks score nothing, so cAT's 2 is A and T alone; with the letter doubled, CAT's 8 leaves 3
  // for each C and HAT's 10 leaves 4 for each H. OH's 9 is then the doubled H's 8 plus 1 for the
  // O. The attached run counts one found word for its two rows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListEarlierRows();
    form->Ui().edRack->setText(c.rack);
    (form.get()->*c.handler)();
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), c.final_status);
    EXPECT_EQ(form->BlinkText, c.blink);
    ExpectFinished();
    ExpectInspectItemsEnabled();
    EXPECT_TRUE(services.messages.empty());
  }
}

TEST_F(SearchCommandsTest, AttachedRunThatFindsNothingLeavesItsStageText) {
  // Z is no letter of a main word here: the run ends at its first stage.
  PutHatBoard();
  ListEarlierRows();
  form->SetBoardSelection(kHatSegment);
  form->Ui().edRack->setText("Z");
  form->Ui().Inspectattached1->trigger();
  // Unlike a refusal, a run that finds nothing still empties the list, and its last stage text
  // stays in the progress panel.
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "No combinations found...");
  ExpectFinished();
  ExpectInspectItemsEnabled();
}

class InstantCreditsClock final : public CreditsClock {
 public:
  // Time moves only when Sleep is called, so waits in the credits end at once while the elapsed
  // times still add up.
  std::int64_t Ticks() override { return now_; }
  void Sleep(int ms) override { now_ += ms; }
  // Returns the same seed at every call.
  std::uint32_t ClockSeed() override { return 7; }

 private:
  std::int64_t now_ = 0;
};

TEST_F(SearchCommandsTest, TheCreditsPatternOnlyWarnsWithoutARack) {
  const std::string credits(kCreditsPattern);
  // Places one letter per cell along row 0 from column 0; the selection covers columns 0 to 8 of
  // that row.
  for (size_t i = 0; i < credits.size(); ++i)
    form->BoardCells().SetCell(static_cast<int>(i), 0, std::string(1, credits[i]));
  form->SetBoardSelection({0, 0, 8, 0});
  ListEarlierRows();

  // No rack is set yet, so the attached command refuses with its usual warning.
  form->Ui().Inspectattached1->trigger();
  const ShownMessage warning{"Gridwright", FromText(kAttachedRefusal), MessageIcon::kWarning};
  EXPECT_EQ(services.messages, std::vector<ShownMessage>{warning});

  // With a rack it searches nothing and says nothing: the credits play instead,
  // on a clock whose time passes only when they wait.
  form->CreditsTiming = std::make_unique<InstantCreditsClock>();
  services.messages.clear();
  form->Ui().edRack->setText("AB");
  form->Ui().Inspectattached1->trigger();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(Rows(), kEarlierRows);
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "");  // the hint goes with the credits
  // The board ends equal to a default BoardModel, while the earlier rows stay.
  EXPECT_EQ(form->BoardCells().Board(), BoardModel{});
  ExpectInspectItemsEnabled();
}

// A pump that fails the first time a search lets events run, noting the stage
// the search had reached.
class FailingPump final : public EventPump {
 public:
  // Holds a reference to the form, so the form must outlive the pump.
  FailingPump(TForm1& form, std::function<void()> fail) : form_(form), fail_(std::move(fail)) {}
  bool RunPending() override {
    // Recorded before fail_ runs, so the stage is kept even though fail_ throws.
    stage_at_failure = form_.StatusText(TForm1::kProgressPanel);
    fail_();
    return true;
  }
  QString stage_at_failure;

 private:
  TForm1& form_;
  std::function<void()> fail_;
};

TEST_F(SearchCommandsTest, ASearchThatFailsSaysSoClearsItsStageAndTheWindowGoesOn) {
  const struct {
    const char* name;
    std::function<void()> fail;
    QString message;
  } cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory."},
      {"any other error", [] { throw std::runtime_error("Disk on fire"); }, "Disk on fire."},
  };
  PutHatBoard();
  form->EditMode1Click();
  form->SetBoardSelection(kHatSegment);
  form->Ui().edRack->setText("HC");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    // The form takes ownership of the pump; failing is read only before the next SetPump call,
    // while the form still holds this pump.
    auto pump = std::make_unique<FailingPump>(*form, c.fail);
    FailingPump& failing = *pump;
    form->SetPump(std::move(pump));

    form->Ui().Inspectattached1->trigger();

    // The first pump of an attached run comes while the kTickling stage text is shown.
    EXPECT_EQ(failing.stage_at_failure, FromText(kTickling));
    const ShownMessage error{"Gridwright", c.message, MessageIcon::kError};
    // bad_alloc gets a fixed text, and any other exception shows its own text with a full stop
    // added, as in "Disk on fire.".
    EXPECT_EQ(services.messages, std::vector<ShownMessage>{error});
    EXPECT_TRUE(form->StatusText(TForm1::kProgressPanel).isEmpty());
    EXPECT_FALSE(form->Ui().Seiko->isActive());
    EXPECT_TRUE(form->StatusText(TForm1::kBlinkPanel).isEmpty());
    ExpectInspectItemsEnabled();

    // With events running as usual again, the same command finishes.
    form->SetPump(std::make_unique<QtEventPump>());
    form->Ui().Inspectattached1->trigger();
    EXPECT_EQ(Rows(), (std::vector<ResultRow>{{"HAT", 10, 3, RowImage::kAcrossWord},
                                              {"OH", 9, 2, RowImage::kDownWord}}));
    EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "Found: 1 words ...");
  }
}

// Services whose first message box fails, as a broken desktop might.
class FailingMessageServices final : public NullUiServices {
 public:
  void ShowMessage(const QString& /*title*/, const QString& text, MessageIcon /*icon*/) override {
    // Post-increment: the first call sees 0 and throws, leaving failures at 1, so every later
    // message is recorded.
    if (failures++ == 0) throw CommandError("Out of system resources");
    shown.push_back(text);
  }

  int failures = 0;
  std::vector<QString> shown;
};

TEST(InspectCommandError, TheItemsAreEnabledAgainWhenAnErrorEndsTheCommand) {
  const testing::ProgramFolder folder(kDictionary);
  FailingMessageServices services;
  TForm1 form(folder.Path(), services);
  form.SetBoardSelection({0, 0, 1, 1});  // two rows and two columns: refused
  form.Ui().edRack->setText("AB");
  form.Ui().NormalInspect1->trigger();
  // The refusal's message box throws, and the error it raised is what reaches the user, with a
  // full stop added; the refusal text itself is never recorded.
  EXPECT_EQ(services.shown, std::vector<QString>{"Out of system resources."});
  // All three items are enabled again even though the command ended in an error.
  EXPECT_TRUE(form.Ui().NormalInspect1->isEnabled());
  EXPECT_TRUE(form.Ui().Fuzzylogic1->isEnabled());
  EXPECT_TRUE(form.Ui().Inspectattached1->isEnabled());
}

TEST(InspectDispatch, CallsTheOneOutcomeThePlanAsksFor) {
  InspectPlan message;
  message.action = InspectAction::kShowMessage;
  message.message = "Pick a row";
  message.icon = gw::MessageIcon::kInformation;
  InspectPlan run;
  run.action = InspectAction::kRun;
  run.request = {{1, 2, 3, 2}, "?A?", Direction::kAcross, "AB"};
  InspectPlan credits;
  credits.action = InspectAction::kCredits;
  // A default-constructed plan must lead to no call at all.
  const InspectPlan nothing;

  const struct {
    const char* name;
    InspectPlan plan;
    const char* calls;
  } cases[] = {
      {"message", message, "message Pick a row info;"},
      {"run", run, "run ?A? AB;"},
      {"credits", credits, "credits;"},
      {"nothing", nothing, ""},
  };
  for (const auto& c : cases) {
    std::string calls;
    // Designated initializers must follow the member order of the callbacks struct; any icon other
    // than kInformation is logged as warn.
    CarryOut(c.plan, {
                         .show_message =
                             [&](const QString& text, MessageIcon icon) {
                               calls += "message " + text.toStdString() +
                                        (icon == MessageIcon::kInformation ? " info;" : " warn;");
                             },
                         .run =
                             [&](const InspectRequest& request) {
                               calls += "run " + request.pattern + " " + request.rack + ";";
                             },
                         .run_credits = [&] { calls += "credits;"; },
                     });
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace gw::app
