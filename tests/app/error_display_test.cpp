/*
 * Checks ErrorDisplayText, which adds a full stop only when the last character comes after '.',
 * and RunGuarded, which catches whatever a command throws and shows it once through UiServices as
 * an error titled Gridwright, so the next command still runs.
 */
#include "app/error_display.h"

#include <gtest/gtest.h>

#include "fake_ui_services.h"

namespace gw::app {
namespace {

using testing::FakeUiServices;
using testing::ShownMessage;

TEST(ErrorDisplay, FullStopFollowsTheLastCharacter) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Cannot open file /games/twx.txt", "Cannot open file /games/twx.txt."},
      {"Stream write error", "Stream write error."},
      {"List index out of bounds (15)", "List index out of bounds (15)"},  // ")" comes before "."
      {"Already ended.", "Already ended."},                                // "." is not after "."
      {"Saved to C:/", "Saved to C:/."},                                   // "/" comes after "."
      {"Oops!", "Oops!"},
      {"trailing space ", "trailing space "},
      {"-", "-"},
      {"", ""},
  };
  // For example, "(15)" ends in ')', which comes before '.', so nothing is added, while "C:/" ends
  // in '/', which comes after it, so it gets a full stop.
  for (const auto& c : cases)
    EXPECT_EQ(ErrorDisplayText(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown))
        << c.text;
  // Beyond ASCII a letter still comes after ".".
  EXPECT_EQ(ErrorDisplayText(QString::fromUtf8("Fichier protégé")),
            QString::fromUtf8("Fichier protégé."));
}

TEST(ErrorDisplay, AnUnhandledErrorEndsOnlyItsCommand) {
  FakeUiServices services;
  bool after_error = false;
  RunGuarded(services, [&] {
    throw CommandError("Cannot create file /no/such/folder/a.gam");
    after_error = true;  // never reached
  });
  bool next_command_ran = false;
  RunGuarded(services, [&] { next_command_ran = true; });

  EXPECT_FALSE(after_error);
  EXPECT_TRUE(next_command_ran);
  // The first command shows exactly one message, and the second, which throws nothing, adds none.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0],
            (ShownMessage{"Gridwright", "Cannot create file /no/such/folder/a.gam.",
                          MessageIcon::kError}));
}

TEST(ErrorDisplay, ErrorsOfAnyKindAreShown) {
  FakeUiServices services;
  // The exception's own text is shown as it is; it ends in ')', so no full stop is added.
  RunGuarded(services, [] { throw std::out_of_range("List index out of bounds (3)"); });
  // An int carries no text, so the message falls back to "Unknown error." and still uses the error
  // icon.
  RunGuarded(services, [] { throw 42; });
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].text, "List index out of bounds (3)");
  EXPECT_EQ(services.messages[1].text, "Unknown error.");
  EXPECT_EQ(services.messages[1].icon, MessageIcon::kError);
}

}  // namespace
}  // namespace gw::app
