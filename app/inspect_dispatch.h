#pragma once
// Carries out what the core decided an Inspect command does: a message box, a
// run, the credits, or nothing.
#include <QString>
#include <functional>

#include "app/ui_services.h"
#include "core/inspect_commands.h"

namespace gw::app {

// What the window does for each kind of answer.
struct InspectOutcomes {
  std::function<void(const QString& text, MessageIcon icon)> show_message;
  std::function<void(const InspectRequest& request)> run;
  std::function<void()> run_credits;
};

// Calls the one outcome the plan asks for; a plan to do nothing calls none.
void CarryOut(const InspectPlan& plan, const InspectOutcomes& outcomes);

}  // namespace gw::app
