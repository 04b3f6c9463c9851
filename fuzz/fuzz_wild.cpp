// WildMatch and WildFind with arbitrary texts and patterns: no crash, no hang,
// and a match never reaches past the text.
#include <cstdlib>

#include "core/text_scan.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  gw::fuzz::Input in(data, size);
  int cursor = in.SmallInt();
  const std::string pattern = in.Text();
  const std::string text = in.Text();
  if (text.size() > 4096 || pattern.size() > 256) return 0;  // keep each run short
  const bool matched = gw::WildMatch(text, pattern, cursor < 0);
  if (matched && (text.empty() || pattern.empty())) std::abort();
  const int covered = gw::WildFind(text, pattern, cursor);
  if (covered < 0 || cursor < 0) std::abort();
  if (cursor > 0 && cursor + covered - 1 > static_cast<int>(text.size())) std::abort();
  if (cursor == 0 && covered != 0) std::abort();
  return 0;
}
