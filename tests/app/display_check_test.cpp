/*
 * Checks that MissingDisplayMessage refuses to start only when all three fields of the display
 * environment are empty, so any one of a Qt platform, an X display or the third field is enough to
 * go on.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

namespace gw::app {
namespace {

TEST(DisplayCheck, RefusesOnlyWithoutAnyDisplay) {
  const struct {
    DisplayEnvironment env;
    bool refused;
  } cases[] = {
      {{"", "", ""}, true},           {{"", ":0", ""}, false},    {{"", "", "wayland-0"}, false},
      {{"offscreen", "", ""}, false}, {{"xcb", ":9", ""}, false},
  };
  for (const auto& c : cases) {
    const auto message = MissingDisplayMessage(c.env);
    EXPECT_EQ(message.has_value(), c.refused) << c.env.qt_qpa_platform << "|" << c.env.display;
  }
}

TEST(DisplayCheck, MessageIsOneLineThatShowsTheWayOut) {
  // An empty environment is the one refused case above, so a message must come back, and it must
  // be a single line that names xvfb-run.
  const auto message = MissingDisplayMessage({});
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->find('\n'), std::string::npos);
  EXPECT_NE(message->find("xvfb-run"), std::string::npos);
}

}  // namespace
}  // namespace gw::app
