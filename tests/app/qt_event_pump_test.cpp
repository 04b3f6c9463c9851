/*
 * Checks that QtEventPump::RunPending runs a zero-delay timer callback that is already queued, and
 * that it returns true.
 */
#include "app/qt_event_pump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace gw::app {
namespace {

TEST(QtEventPump, RunsPendingEventsAndNeverStopsTheWork) {
  QtEventPump pump;
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  EXPECT_TRUE(pump.RunPending());
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace gw::app
