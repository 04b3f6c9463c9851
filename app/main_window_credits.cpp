// The credits animation on the board, started from the attached inspection.
#include "app/credits_stage.h"
#include "app/main_window.h"
#include "app/main_window_ui.h"

namespace gw::app {
namespace {

constexpr char kCreditsHint[] = "File|New = Stop Credits";

}  // namespace

void TForm1::RunCredits() {
  SetBoardSelection({0, 0, 0, 0});
  SetStatusText(kProgressPanel, QLatin1String(kCreditsHint));
  CreditsRunning = true;
  WindowCreditsStage stage(BoardCells(), Pump(), *CreditsTiming,
                           [this] { return CreditsRunning && !closing_; });
  // The animation empties the board before anything else. The flag stays as it is
  // when it has run to its end; the hint goes, unless something else took its place.
  RunCreditsAnimation(stage);
  if (StatusText(kProgressPanel) == QLatin1String(kCreditsHint))
    SetStatusText(kProgressPanel, QString());
}

}  // namespace gw::app
