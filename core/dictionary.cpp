#include "core/dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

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

namespace {

struct FileCloser {
  explicit FileCloser(int owned) : fd(owned) {}
  int fd;
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;
  ~FileCloser() { ::close(fd); }
};

FileRead Problem(FileProblem problem, std::string reason) {
  return {std::nullopt, problem, std::move(reason)};
}

// Reads up to count bytes of an open regular file.
FileRead ReadOpenFile(int fd, size_t count, off_t size) {
  std::string bytes;
  // Sized once from the file's length, so reading copies nothing twice.
  if (size > 0) bytes.reserve(std::min(static_cast<size_t>(size), count));
  std::vector<char> chunk(64 * 1024);
  while (bytes.size() < count) {
    const size_t want = std::min(chunk.size(), count - bytes.size());
    const ssize_t got = ::read(fd, chunk.data(), want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Problem(FileProblem::kCannotOpen, std::strerror(errno));
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(got));
  }
  return {std::move(bytes), FileProblem::kNone, {}};
}

}  // namespace

FileRead ReadRegularFilePrefix(const std::string& path, size_t count) {
  // Non-blocking, so that opening a FIFO returns at once and fstat can refuse it;
  // the flag changes nothing for a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Problem(FileProblem::kCannotOpen, std::strerror(errno));
  const FileCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Problem(FileProblem::kCannotOpen, std::strerror(errno));
  // A folder cannot be opened as a file at all; other special files could be
  // read, but without end or without blocking.
  if (S_ISDIR(info.st_mode)) return Problem(FileProblem::kCannotOpen, "it is a folder");
  if (!S_ISREG(info.st_mode)) return Problem(FileProblem::kNotRegular, "it is not a regular file");
  return ReadOpenFile(fd, count, info.st_size);
}

FileRead ReadRegularFile(const std::string& path, size_t limit) {
  // One byte more than the limit tells a file over it, even one that grows.
  FileRead read = ReadRegularFilePrefix(path, limit == SIZE_MAX ? limit : limit + 1);
  if (read.bytes && read.bytes->size() > limit)
    return Problem(FileProblem::kTooLarge,
                   "it is larger than " + std::to_string(limit >> 20) + " MiB");
  return read;
}

std::optional<std::string> ReadFileUpTo(const std::string& path, size_t count) {
  return ReadRegularFilePrefix(path, count).bytes;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadRegularFile(path).bytes;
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
