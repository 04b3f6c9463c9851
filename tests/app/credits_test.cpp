#include "core/credits.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "app/credits_stage.h"
#include "app/main_window_ui.h"
#include "app_test_support.h"

namespace gw::app {
namespace {

using testing::MainWindowTest;

// Time that passes only when the credits sleep, so a whole run takes milliseconds.
// The hooks see how many seeds or sleeps there have been, this one included.
class FakeCreditsClock final : public CreditsClock {
 public:
  std::int64_t Ticks() override { return now; }
  void Sleep(int ms) override {
    now += ms;
    ++sleeps;
    if (on_sleep) on_sleep(sleeps);
  }
  std::uint32_t ClockSeed() override {
    ++seeds;
    if (on_seed) on_seed(seeds);
    return static_cast<std::uint32_t>(now);
  }

  std::int64_t now = 5000;
  int sleeps = 0;
  int seeds = 0;
  std::function<void(int)> on_sleep;
  std::function<void(int)> on_seed;
};

BoardModel CreditsPictureBoard() {
  BoardModel board;
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      board.SetCell(column, row, CreditsEntry(column, row));
  return board;
}

int FilledCells(const BoardModel& board) {
  int filled = 0;
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column) filled += !board.Cell(column, row).empty();
  return filled;
}

class NoEvents final : public EventPump {
 public:
  bool RunPending() override { return true; }
};

TEST(WindowCreditsStage, DrawsEveryBoardIndexAndRepeatsForTheSameSeed) {
  BoardTableModel cells;
  NoEvents pump;
  FakeCreditsClock clock;
  WindowCreditsStage stage(cells, pump, clock, [] { return true; });
  const auto draws = [&] {
    stage.Seed();
    std::vector<int> drawn(300);
    for (int& index : drawn) index = stage.Draw();
    return drawn;
  };
  const std::vector<int> first = draws();
  std::set<int> seen(first.begin(), first.end());
  EXPECT_EQ(seen.size(), 15u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 14);
  EXPECT_EQ(draws(), first);  // the fake clock's seed has not moved
  clock.now += 1;
  EXPECT_NE(draws(), first);
}

class CreditsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    auto fake = std::make_unique<FakeCreditsClock>();
    clock = fake.get();
    form->CreditsTiming = std::move(fake);
    form->BoardCells().SetCell(3, 3, "Q");
    form->SetBoardSelection({2, 3, 4, 5});
    form->SetStatusText(TForm1::kProgressPanel, "Finished: 3 found...");
  }
  // Runs f once events next run, as a menu choice made during the credits would.
  void SoonAfter(std::function<void()> f) { QTimer::singleShot(0, form.get(), std::move(f)); }

  FakeCreditsClock* clock = nullptr;
};

TEST_F(CreditsTest, AWholeRunShowsThePictureThenLeavesAnEmptyBoard) {
  BoardModel placed;
  std::int64_t placing_took = 0;
  clock->on_seed = [&](int seed) {
    if (seed != 2) return;
    placed = form->BoardCells().Board();
    placing_took = clock->now - 5000;
  };
  const std::int64_t start = clock->now;

  form->RunCredits();

  EXPECT_EQ(placed, CreditsPictureBoard());
  EXPECT_EQ(form->BoardCells().Board(), BoardModel{});
  EXPECT_EQ(form->StatusText(TForm1::kProgressPanel), "");  // the hint goes with the credits
  EXPECT_TRUE(form->CreditsRunning);
  EXPECT_EQ(form->BoardSelection(), (Selection{0, 0, 0, 0}));
  for (QAction* item :
       {form->Ui().NormalInspect1, form->Ui().Fuzzylogic1, form->Ui().Inspectattached1})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  // Dice seeded from the clock for each phase; every placement waits 24 ms without
  // events, every erasing draw lets events run for 3 ms.
  EXPECT_EQ(clock->seeds, 2);
  EXPECT_GE(placing_took, 78 * 24);
  EXPECT_GE(clock->now - start - placing_took, 78 * 3);
}

TEST_F(CreditsTest, FileNewStopsTheCreditsInEitherPhase) {
  const struct {
    const char* phase;
    int seed;  // the phase starts with this seed
  } cases[] = {{"placing", 1}, {"erasing", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    clock->seeds = 0;
    int sleeps_at_new = -1;
    clock->on_seed = [&](int seed) {
      if (seed == c.seed)
        SoonAfter([&] {
          form->Ui().New1->trigger();
          sleeps_at_new = clock->sleeps;
        });
    };
    form->FileName = "/games/earlier.gam";

    form->RunCredits();

    ASSERT_GE(sleeps_at_new, 0);
    EXPECT_LE(clock->sleeps - sleeps_at_new, 3);  // no more than the wait under way
    EXPECT_EQ(clock->seeds, c.seed);
    EXPECT_EQ(form->BoardCells().Board(), BoardModel{});
    EXPECT_FALSE(form->CreditsRunning);
    EXPECT_TRUE(form->FileName.isEmpty());
    EXPECT_EQ(form->windowTitle(), "Gridwright [untitled]");
  }
}

TEST_F(CreditsTest, ClosingTheWindowEndsTheCreditsAtOnce) {
  clock->on_sleep = [&](int sleep) {
    if (sleep == 20) SoonAfter([&] { form->close(); });
  };
  form->RunCredits();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(clock->sleeps, 20);  // no wait after the close
  EXPECT_EQ(clock->seeds, 1);    // still placing
  const int filled = FilledCells(form->BoardCells().Board());
  EXPECT_GT(filled, 0);
  EXPECT_LE(filled, 20);  // a draw on a placed entry waits too
}

TEST_F(CreditsTest, ClosingTheWindowDuringTheCreditsEndsTheProgram) {
  bool credits_ended = false;
  SoonAfter([&] {
    form->RunCredits();
    credits_ended = true;
  });
  clock->on_sleep = [&](int sleep) {
    if (sleep == 10) SoonAfter([&] { form->close(); });
  };
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(10000);

  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(credits_ended);
  EXPECT_EQ(clock->seeds, 1);
}

}  // namespace
}  // namespace gw::app
