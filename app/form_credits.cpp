#include "app/main_window.h"

namespace gw::app {

// The credits animation on the board; a placeholder until the animation is wired.
void TForm1::RunCredits() {}

}  // namespace gw::app
