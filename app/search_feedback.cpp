/*
 * Drives TForm1's search feedback: Blinking sets the blink text and starts the blink when built,
 * then stops it and empties the blink panel when destroyed.
 */
#include "app/search_feedback.h"

#include "app/main_window.h"
#include "app/text_convert.h"
#include "core/elapsed_text.h"

namespace gw::app {

Blinking::Blinking(TForm1& form, const QString& message) : form_(form) {
  form_.SetBlinkText(message);
  form_.StartBlink();
}

Blinking::~Blinking() {
  form_.StopBlink();
  form_.SetStatusText(TForm1::kBlinkPanel, QString());
}

void ShowElapsedSince(TForm1& form, SearchClock::time_point start) {
  // duration_cast truncates, so 1.9 ms shows as 1 ms.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(SearchClock::now() - start);
  form.SetStatusText(TForm1::kTimePanel, FromText(ElapsedText(elapsed)));
}

}  // namespace gw::app
