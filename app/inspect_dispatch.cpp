/*
 * Turns a core inspect plan into one call on the window's outcome callbacks, converting the plan's
 * message text to a QString first.
 */
#include "app/inspect_dispatch.h"

#include "app/text_convert.h"

namespace gw::app {

void CarryOut(const InspectPlan& plan, const InspectOutcomes& outcomes) {
  switch (plan.action) {
    case InspectAction::kShowMessage:
      outcomes.show_message(FromText(plan.message), plan.icon);
      return;
    case InspectAction::kRun:
      outcomes.run(plan.request);
      return;
    case InspectAction::kCredits:
      outcomes.run_credits();
      return;
    case InspectAction::kDoNothing:
      return;
  }
}

}  // namespace gw::app
