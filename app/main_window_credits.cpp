// The credits animation on the board, started from the attached inspection.
#include "app/credits_stage.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"

namespace gw::app {

void TForm1::RunCredits() {
  SetBoardSelection({0, 0, 0, 0});
  SetStatusText(kProgressPanel, QStringLiteral("File|New = Stop Credits"));
  CreditsRunning = true;
  WindowCreditsStage stage(BoardCells(), Pump(), *CreditsTiming,
                           [this] { return CreditsRunning && !closing_; });
  // The animation empties the board before anything else. The panel text and the
  // flag stay as they are when it has run to its end.
  RunCreditsAnimation(stage);
}

}  // namespace gw::app
