// TextScan with arbitrary texts and positions: no crash, and the documented
// invariants of each result.
#include <cstdlib>

#include "core/text_scan.h"
#include "fuzz/fuzz_input.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  gw::fuzz::Input in(data, size);
  // The bytes give start, then three texts ended by 0xFF: the set, the sought string and the text;
  // start runs from -4 to 251, so it can fall outside the text.
  const int start = in.SmallInt();
  const std::string set = in.Text();
  const std::string sought = in.Text();
  const std::string text = in.Text();
  const int length = static_cast<int>(text.size());

  const int found = gw::FindCharFrom(text, sought.empty() ? 'A' : sought[0], start);
  // Positions are 1-based with 0 for not found, so a hit lies from start to length.
  Check(found == 0 || (found >= start && found <= length));
  Check(gw::CountCharFrom(text, 'A', start) >= 0);

  const int any = gw::FindAnyCharFrom(text, set, start);
  // any - 1 is the 0-based index of that hit, which must hold a character of set.
  Check(any == 0 || (any >= start && any <= length &&
                     set.find(text[static_cast<size_t>(any - 1)]) != std::string::npos));

  const int masked = gw::FindMasked(text, sought, start);
  if (masked != 0) {
    Check(masked >= start && masked + static_cast<int>(sought.size()) - 1 <= length);
    for (size_t k = 0; k < sought.size(); ++k)
      Check(sought[k] == '?' || sought[k] == text[static_cast<size_t>(masked - 1) + k]);
  }

  int cursor = start;
  // At most length + 2 tokens are read, so a cursor that never returns to 0 cannot keep the run
  // going.
  for (int tokens = 0; tokens <= length + 1; ++tokens) {
    const std::string token = gw::NextToken(text, set, cursor);
    Check(cursor >= 0 && cursor <= length + 1);
    if (token.empty()) {
      Check(cursor == 0);
      break;
    }
  }

  cursor = start;
  for (int blocks = 0; blocks <= length + 1; ++blocks) {
    const int before = cursor;
    const std::string between = gw::FetchBetween(text, set, sought, cursor);
    // Each call must advance the cursor or end with 0, so nothing repeats in place.
    Check(cursor == 0 || cursor > before);
    if (cursor == 0) break;
  }

  std::string changed = text;
  // The count runs from -2 upward, so negative counts are tried too.
  const int kept = gw::DeleteAndPad(changed, start, static_cast<int>(sought.size()) - 2);
  Check(changed.size() == text.size() && kept >= 0 && kept <= length);
  gw::FillFrom(changed, start, '-');
  Check(changed.size() == text.size());
  return 0;
}
