#pragma once
// The window's event pump for long commands: lets pending events run so the
// window repaints, blinks and answers menus while a search works.
#include "core/event_pump.h"

namespace gw::app {

class QtEventPump final : public EventPump {
 public:
  // Processes every pending event once; never asks the work to stop.
  bool RunPending() override;
};

}  // namespace gw::app
