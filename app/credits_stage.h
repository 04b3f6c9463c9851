#pragma once
// The credits animation played on the window: the board's cells, the window's
// event pump, a millisecond clock and dice seeded from the wall clock.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "app/board_table_model.h"
#include "core/credits.h"
#include "core/event_pump.h"

namespace gw::app {

// The time the credits run on. Tests put in a clock whose time passes only when
// it is asked to sleep, so a whole animation takes milliseconds.
class CreditsClock {
 public:
  virtual ~CreditsClock() = default;
  // A millisecond tick counter that never goes back.
  virtual std::int64_t Ticks() = 0;
  // Blocks about ms milliseconds, letting no events run.
  virtual void Sleep(int ms) = 0;
  // A seed for the dice, taken from the wall clock.
  virtual std::uint32_t ClockSeed() = 0;
};

// The system's steady clock for ticks and its wall clock for seeds.
class SystemCreditsClock final : public CreditsClock {
 public:
  std::int64_t Ticks() override;
  void Sleep(int ms) override;
  std::uint32_t ClockSeed() override;
};

// The board of the window as the animation's stage. keep_running tells whether
// the animation may go on; it is asked after every draw.
class WindowCreditsStage final : public CreditsStage {
 public:
  WindowCreditsStage(BoardTableModel& cells, EventPump& pump, CreditsClock& clock,
                     std::function<bool()> keep_running);

  std::string Cell(int column, int row) const override;
  // Writes the cell, which repaints it.
  void SetCell(int column, int row, const std::string& text) override;
  void Seed() override;
  int Draw() override;
  // Sleeps until the clock has moved ms on; no event runs meanwhile.
  void WaitBlocking(int ms) override;
  // Lets events run at once and then about every millisecond until the clock has
  // moved ms on.
  void WaitRunningEvents(int ms) override;
  bool KeepRunning() const override;

 private:
  BoardTableModel& cells_;
  EventPump& pump_;
  CreditsClock& clock_;
  std::function<bool()> keep_running_;
  std::mt19937 dice_;
};

}  // namespace gw::app
