#include "core/dictionary_text.h"

#include <utility>

#include "core/file_reading.h"

namespace gw {

std::string DictionaryText(std::string_view bytes) {
  return JoinLines(SplitLines(bytes));
}

namespace {

// The bytes before the first NUL, which ends the text.
std::string_view BeforeNul(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

// A quoted stretch keeps its line ends as the full text writes them (CR LF), so
// only bytes without a double quote serve as they are.
bool ServesAsItIs(std::string_view text) {
  return text.find('"') == std::string_view::npos;
}

}  // namespace

std::string WalkText(std::string bytes) {
  const std::string_view text = BeforeNul(bytes);
  if (!ServesAsItIs(text)) return DictionaryText(text);
  bytes.resize(text.size());
  return bytes;
}

std::string_view WalkTextOf(std::string_view bytes, std::string& built) {
  const std::string_view text = BeforeNul(bytes);
  if (ServesAsItIs(text)) return text;
  built = DictionaryText(text);
  return built;
}

std::optional<std::string> LoadWalkText(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return WalkText(std::move(*bytes));
}

}  // namespace gw
