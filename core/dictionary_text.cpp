#include "core/dictionary_text.h"

#include <utility>

#include "core/file_reading.h"

namespace gw {

std::string DictionaryText(std::string_view bytes) {
  return JoinLines(SplitLines(bytes));
}

std::string WalkText(std::string bytes) {
  const size_t nul = bytes.find('\0');
  if (nul != std::string::npos) bytes.resize(nul);
  if (bytes.find('"') != std::string::npos) return DictionaryText(bytes);
  return bytes;
}

std::optional<std::string> LoadWalkText(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return WalkText(std::move(*bytes));
}

}  // namespace gw
