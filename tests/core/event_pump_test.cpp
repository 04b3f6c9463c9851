// The pacer's interval runs from the end of the last pump: a slow pump must not
// be followed by a pump at every check.
#include "core/event_pump.h"

#include <gtest/gtest.h>

#include <chrono>

namespace gw {
namespace {

using std::chrono::milliseconds;

// A clock that moves only when told to, so the test does not depend on timing.
PumpPacer::Clock::time_point& FakeTime() {
  static PumpPacer::Clock::time_point time;
  return time;
}
PumpPacer::Clock::time_point FakeNow() {
  return FakeTime();
}

// Each run takes `cost` of the fake clock, as a pump does on a stalled machine.
class SlowPump : public EventPump {
 public:
  explicit SlowPump(milliseconds cost) : cost_(cost) {}
  bool RunPending() override {
    FakeTime() += cost_;
    ++runs;
    return true;
  }
  int runs = 0;

 private:
  milliseconds cost_;
};

int PumpsOver(int steps, SlowPump& pump, milliseconds work_per_check) {
  PumpPacer pacer(&pump, milliseconds(10), &FakeNow);
  pacer.Flush();
  pump.runs = 0;
  for (int i = 1; i <= steps; ++i) {
    if (i % 256 == 0) FakeTime() += work_per_check;
    pacer.Step();
  }
  return pump.runs;
}

TEST(PumpPacer, IntervalRunsFromTheEndOfTheLastPump) {
  const struct {
    milliseconds pump_cost;
    milliseconds work_per_check;
    int pumps;
  } cases[] = {
      // 100 checks, 1 ms of work between them: a pump every 10 ms of work.
      {milliseconds(0), milliseconds(1), 10},
      // A slow pump changes nothing: still one pump per 10 ms of work.
      {milliseconds(50), milliseconds(1), 10},
      {milliseconds(500), milliseconds(1), 10},
      // Work slower than the interval: a pump at every check.
      {milliseconds(50), milliseconds(20), 100},
  };
  for (const auto& c : cases) {
    SlowPump pump(c.pump_cost);
    EXPECT_EQ(PumpsOver(100 * 256, pump, c.work_per_check), c.pumps) << c.pump_cost.count();
  }
}

}  // namespace
}  // namespace gw
