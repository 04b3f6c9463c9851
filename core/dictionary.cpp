#include "core/dictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace gw {

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  size_t begin = 0;
  while (begin < bytes.size()) {
    const size_t end = bytes.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(begin));
      break;
    }
    lines.emplace_back(bytes.substr(begin, end - begin));
    begin = end + 1;
    // CR LF is one line end.
    if (bytes[end] == '\r' && begin < bytes.size() && bytes[begin] == '\n') ++begin;
  }
  return lines;
}

std::optional<std::string> ReadFileUpTo(const std::string& path, size_t count) {
  // stdio rather than a stream: a stream opens a folder and then reads it as an
  // empty file, where fread reports the error.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  // A regular file's bytes go straight into the result, sized once from its
  // length; the rest (a file that grew, a pipe) comes in chunks.
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    bytes.resize(std::min(static_cast<size_t>(info.st_size), count));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  }
  std::vector<char> chunk(64 * 1024);
  while (bytes.size() < count && !std::feof(file.get()) && !std::ferror(file.get())) {
    const size_t want = std::min(chunk.size(), count - bytes.size());
    const size_t got = std::fread(chunk.data(), 1, want, file.get());
    bytes.append(chunk.data(), got);
    if (got < want) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadFileUpTo(path, std::numeric_limits<size_t>::max());
}

std::string JoinLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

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
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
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
