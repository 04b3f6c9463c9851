#pragma once
// A timer that carries one integer for whoever drives it, so a ticking task can
// keep its state with the timer itself (the blink keeps its phase there).
#include <QTimer>

namespace gw::app {

class TaggedTimer : public QTimer {
 public:
  using QTimer::QTimer;
  // Free for the timer's user; 0 at start and untouched by starting or stopping.
  int Tag = 0;
};

}  // namespace gw::app
