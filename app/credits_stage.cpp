/*
 * Gives the credits animation its time, randomness and board: cells are read and written through
 * the table model, waits go through the injected clock and event pump, and the dice take their
 * seed from that clock.
 */
#include "app/credits_stage.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/premium_layout.h"

namespace gw::app {

std::int64_t SystemCreditsClock::Ticks() {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  return std::chrono::duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemCreditsClock::Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint32_t SystemCreditsClock::ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  const auto bits = static_cast<std::uint64_t>(now);
  // Folds the 64-bit count into 32 bits by XOR of its high and low halves, so changes in either
  // half alter the seed.
  return static_cast<std::uint32_t>(bits ^ (bits >> 32));
}

WindowCreditsStage::WindowCreditsStage(BoardTableModel& cells, EventPump& pump, CreditsClock& clock,
                                       std::function<bool()> keep_running)
    : cells_(cells), pump_(pump), clock_(clock), keep_running_(std::move(keep_running)) {}

std::string WindowCreditsStage::Cell(int column, int row) const {
  return cells_.Cell(column, row);
}

void WindowCreditsStage::SetCell(int column, int row, const std::string& text) {
  cells_.SetCell(column, row, text);
}

void WindowCreditsStage::Seed() {
  // Until this runs, dice_ keeps the default mt19937 seed and Draw gives the same sequence on
  // every run.
  dice_.seed(clock_.ClockSeed());
}

int WindowCreditsStage::Draw() {
  return std::uniform_int_distribution<int>(0, kBoardSize - 1)(dice_);
}

void WindowCreditsStage::WaitBlocking(int ms) {
  const std::int64_t end = clock_.Ticks() + ms;
  // Loops because Sleep blocks only about ms; each pass sleeps just the time still left, so the
  // wait ends no earlier than end.
  for (std::int64_t now = clock_.Ticks(); now < end; now = clock_.Ticks())
    clock_.Sleep(static_cast<int>(end - now));
}

void WindowCreditsStage::WaitRunningEvents(int ms) {
  const std::int64_t end = clock_.Ticks() + ms;
  // Pending events run once before the first sleep, so even a wait of 0 ms lets them through.
  pump_.RunPending();
  while (clock_.Ticks() < end) {
    clock_.Sleep(1);
    pump_.RunPending();
  }
}

bool WindowCreditsStage::KeepRunning() const {
  return keep_running_();
}

}  // namespace gw::app
