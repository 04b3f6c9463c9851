#include "core/dictionary_text.h"

#include <utility>

#include "core/dictionary.h"

namespace gw {

std::string DictionaryText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // Every character becomes at most two, so one buffer sized once holds it all.
  std::string text(2 * bytes.size() + 2, '\0');
  char* out = text.data();
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    const char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      *out++ = ch;
      continue;
    }
    *out++ = '\r';
    *out++ = '\n';
    // CR LF is one line end.
    if (ch == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
  }
  // The last line needs no end in the file but gets one in the text.
  if (n > 0 && bytes[n - 1] != '\r' && bytes[n - 1] != '\n') {
    *out++ = '\r';
    *out++ = '\n';
  }
  text.resize(static_cast<size_t>(out - text.data()));
  return text;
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
