// Dictionary loading, walk and lookup over arbitrary file bytes: every walked
// word is non-empty, lies in the text, and never holds a delimiter outside quotes.
#include <cstdlib>

#include "core/dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const gw::Dictionary dict = gw::Dictionary::FromBytes(bytes);
  size_t total = 0;
  dict.Walk([&](std::string_view word) {
    if (word.empty() || word.data() < dict.Text().data() ||
        word.data() + word.size() > dict.Text().data() + dict.Text().size())
      std::abort();
    if (word.find('"') == std::string_view::npos &&
        word.find_first_of(gw::kWalkDelimiters) != std::string_view::npos)
      std::abort();
    total += word.size();
  });
  if (total > dict.Text().size()) std::abort();
  for (const std::string& entry : dict.List()) {
    if (entry.find_first_of("\r\n") != std::string::npos) std::abort();
    if (!entry.empty() && !dict.LookupWord(entry)) std::abort();
  }
  return 0;
}
