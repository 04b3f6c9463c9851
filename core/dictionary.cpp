#include "core/dictionary.h"

namespace gw {

Dictionary::Dictionary(std::vector<std::string> lines)
    : list_(std::move(lines)), text_(JoinLines(list_)) {}

std::optional<Dictionary> Dictionary::Load(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return FromBytes(*bytes);
}

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  return Dictionary(SplitLines(bytes));
}

namespace {
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}
}  // namespace

bool Dictionary::LookupWord(std::string_view word) const {
  const std::string sought = UpperCase(word);
  for (const std::string& entry : list_)
    if (EqualIgnoringCase(entry, sought)) return true;
  return false;
}

}  // namespace gw
