#pragma once
// The seam between long core operations and whoever drives them. The window
// implements EventPump with its event loop so it keeps repainting, blinking and
// answering menus during a search; the command-line tool and tests pass nothing.
#include <chrono>
#include <cstdint>

namespace gw {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets pending events run. Returns false when the work should stop early.
  virtual bool RunPending() = 0;
};

// Calls the pump at most about every `interval` of work, so a long loop can call
// Step() after every item: the clock is read only every 256 steps. The interval
// runs from the end of the last pump, so a slow pump (a stalled machine, a long
// repaint) is not followed by one pump per check.
class PumpPacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Reads the time; tests pass their own.
  using Now = Clock::time_point (*)();

  explicit PumpPacer(EventPump* pump,
                     std::chrono::microseconds interval = std::chrono::milliseconds(10),
                     Now now = &Clock::now)
      : pump_(pump), interval_(interval), now_(now), last_(now_()) {}

  // False once the pump has asked to stop; the caller then ends its loop.
  bool Step() {
    if (pump_ == nullptr) return true;
    if ((++steps_ & 0xFF) != 0) return !stopped_;
    return Check();
  }

  // Runs the pump now, whatever the time since the last run.
  bool Flush() {
    if (pump_ == nullptr) return true;
    stopped_ = stopped_ || !pump_->RunPending();
    last_ = now_();
    return !stopped_;
  }

 private:
  bool Check() {
    if (now_() - last_ >= interval_) return Flush();
    return !stopped_;
  }

  EventPump* pump_;
  std::chrono::microseconds interval_;
  Now now_;
  Clock::time_point last_;
  std::uint32_t steps_ = 0;
  bool stopped_ = false;
};

}  // namespace gw
