#pragma once
// What every search of the window shows while it runs and when it ends: the
// blink in status panel 0 and the time taken in panel 3.
#include <QString>
#include <chrono>

namespace gw::app {

class TForm1;

using SearchClock = std::chrono::steady_clock;

// Blinks message in status panel 0 for as long as it lives; at its end the blink
// stops and the panel is emptied, also when an error ends the command.
class Blinking {
 public:
  Blinking(TForm1& form, const QString& message);
  ~Blinking();
  Blinking(const Blinking&) = delete;
  Blinking& operator=(const Blinking&) = delete;

 private:
  TForm1& form_;
};

// Writes the time since start into status panel 3, as every search shows it.
void ShowElapsedSince(TForm1& form, SearchClock::time_point start);

}  // namespace gw::app
