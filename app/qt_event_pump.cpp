/*
 * Runs pending Qt events once and always lets the work continue.
 */
#include "app/qt_event_pump.h"

#include <QCoreApplication>

namespace gw::app {

bool QtEventPump::RunPending() {
  QCoreApplication::processEvents();
  return true;
}

}  // namespace gw::app
