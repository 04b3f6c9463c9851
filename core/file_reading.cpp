#include "core/file_reading.h"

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
  // Sized once from a regular file's length, so reading copies nothing twice.
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(std::min(static_cast<size_t>(info.st_size), count));
  std::vector<char> chunk(64 * 1024);
  while (bytes.size() < count) {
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

}  // namespace gw
