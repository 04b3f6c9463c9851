#include "core/dictionary_text.h"

#include <cstdio>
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

namespace {

// The file's bytes read into one buffer of the file's size: the walk text then
// needs no further copy. Empty optional when the file cannot be read.
std::optional<std::string> ReadFileOnce(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) bytes.reserve(static_cast<size_t>(size));
    std::rewind(file);
  }
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> LoadWalkText(const std::string& path) {
  std::optional<std::string> bytes = ReadFileOnce(path);
  if (!bytes) return std::nullopt;
  return WalkText(std::move(*bytes));
}

}  // namespace gw
