#include "core/credits.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/board_model.h"

namespace gw {
namespace {

TEST(CreditsPicture, HoldsTheFixedCells) {
  EXPECT_EQ(CreditsEntryCount(), 78);
  std::string row0, row14;
  for (int column = 0; column < kBoardSize; ++column) {
    row0 += CreditsEntry(column, 0).empty() ? "." : CreditsEntry(column, 0);
    row14 += CreditsEntry(column, 14).empty() ? "." : CreditsEntry(column, 14);
    EXPECT_EQ(CreditsEntry(column, 1), "");
  }
  EXPECT_EQ(row0, "THERE.WE.ARE...");
  EXPECT_EQ(row14.substr(8, 4), "2001");
  EXPECT_EQ(CreditsEntry(15, 0), "");
  for (std::string_view row : kCreditsPicture) EXPECT_EQ(row.size(), 15u);
}

// A stage over a board model with scripted dice and an optional hook that plays
// the user's part while events run.
class FakeStage : public CreditsStage {
 public:
  std::string Cell(int column, int row) const override { return board.Cell(column, row); }
  void SetCell(int column, int row, const std::string& text) override {
    board.SetCell(column, row, text);
  }
  void Seed() override { ++seeds; }
  int Draw() override {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % 15);
  }
  void WaitBlocking(int ms) override { blocked_ms += ms; }
  void WaitRunningEvents(int) override {
    ++event_passes;
    if (on_events) on_events(*this);
  }
  bool KeepRunning() const override { return running; }

  BoardModel board;
  unsigned state = 7;
  int seeds = 0;
  long blocked_ms = 0;
  long event_passes = 0;
  bool running = true;
  std::function<void(FakeStage&)> on_events;
};

int FilledCells(const BoardModel& board) {
  int filled = 0;
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column) filled += !board.Cell(column, row).empty();
  return filled;
}

TEST(CreditsAnimation, RunsToAnEmptyBoard) {
  FakeStage stage;
  stage.board.SetCell(3, 3, "Q");
  int most_filled = 0;
  stage.on_events = [&](FakeStage& s) {
    most_filled = std::max(most_filled, FilledCells(s.board));
  };
  EXPECT_TRUE(RunCreditsAnimation(stage));
  EXPECT_EQ(stage.board, BoardModel{});
  EXPECT_EQ(most_filled, 78);  // the whole picture stood on the board at one point
  EXPECT_EQ(stage.seeds, 2);
  EXPECT_EQ(stage.blocked_ms % 24, 0);
}

TEST(CreditsAnimation, StopsWhenAskedInEitherPhase) {
  const struct {
    bool while_erasing;
    int stop_when_filled;
  } cases[] = {{false, 10}, {true, 68}};
  for (const auto& c : cases) {
    FakeStage stage;
    bool erasing = false;
    stage.on_events = [&](FakeStage& s) {
      const int filled = FilledCells(s.board);
      erasing = erasing || filled == 78;
      if (erasing == c.while_erasing && filled == c.stop_when_filled) s.running = false;
    };
    EXPECT_FALSE(RunCreditsAnimation(stage));
    EXPECT_EQ(FilledCells(stage.board), c.stop_when_filled) << c.while_erasing;
  }
}

TEST(CreditsAnimation, EndsWhenTheUserLeavesNothingToDo) {
  // The user types into a cell of the picture during placing: that entry can
  // never be placed, yet the placing phase ends; the user's letter is erased too.
  FakeStage stage;
  bool typed = false;
  stage.on_events = [&](FakeStage& s) {
    if (!typed && s.board.Cell(0, 0).empty()) {
      s.board.SetCell(0, 0, "x");
      typed = true;
    }
  };
  EXPECT_TRUE(RunCreditsAnimation(stage));
  EXPECT_EQ(stage.board, BoardModel{});
}

TEST(CreditsAnimation, ErasingEndsWhenTheBoardIsBareEarly) {
  // The user clears the board while it is being erased.
  FakeStage stage;
  bool erasing = false;
  stage.on_events = [&](FakeStage& s) {
    if (FilledCells(s.board) == 78) erasing = true;
    if (erasing && FilledCells(s.board) == 70) s.board.Clear();
  };
  EXPECT_TRUE(RunCreditsAnimation(stage));
  EXPECT_EQ(stage.board, BoardModel{});
}

}  // namespace
}  // namespace gw
