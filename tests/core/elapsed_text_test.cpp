/*
 * ElapsedText keeps only the seconds within the current minute and the milliseconds: 3,601,001 ms
 * drops an hour and a minute to give 1 s 1 ms. Negative times show zero.
 */
#include "core/elapsed_text.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ElapsedText, SecondsAndMillisecondsFields) {
  using std::chrono::milliseconds;
  const struct {
    long long ms;
    const char* text;
  } cases[] = {
      {0, "0 (s) 0 (ms)"},         {7, "0 (s) 7 (ms)"},
      {62'500, "2 (s) 500 (ms)"},  // the whole minute is dropped
      {59'999, "59 (s) 999 (ms)"}, {60'000, "0 (s) 0 (ms)"},
      {3'601'001, "1 (s) 1 (ms)"}, {-5, "0 (s) 0 (ms)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ElapsedText(milliseconds(c.ms)), c.text) << c.ms;
}

}  // namespace
}  // namespace gw
