#include "core/dictionary.h"

#include <algorithm>
#include <fstream>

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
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

Dictionary::Dictionary(std::vector<std::string> lines) : list_(std::move(lines)), text_(JoinLines(list_)) {}

std::optional<Dictionary> Dictionary::Load(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return FromBytes(*bytes);
}

Dictionary Dictionary::FromBytes(std::string_view bytes) { return Dictionary(SplitLines(bytes)); }

namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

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
