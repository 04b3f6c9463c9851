#include "core/file_reading.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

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

// read(2) that retries when a signal interrupts it.
ssize_t ReadSome(int fd, char* into, size_t count) {
  for (;;) {
    const ssize_t got = ::read(fd, into, count);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Reads up to count bytes of an open regular file of the given size. The bytes go
// straight into the result, sized once from the length; a file that grew since
// its length was taken is read on in steps.
FileRead ReadOpenFile(int fd, size_t count, off_t size) {
  std::string bytes(size > 0 ? std::min(static_cast<size_t>(size), count) : 0, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled >= count) break;
      // Whether there is more, without growing the result for nothing.
      char probe[4096];
      const ssize_t more = ReadSome(fd, probe, std::min(sizeof probe, count - filled));
      if (more < 0) return Problem(FileProblem::kCannotOpen, std::strerror(errno));
      if (more == 0) break;
      bytes.append(probe, static_cast<size_t>(more));
      filled = bytes.size();
      continue;
    }
    const ssize_t got = ReadSome(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) return Problem(FileProblem::kCannotOpen, std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return {std::move(bytes), FileProblem::kNone, {}};
}

// Opens a regular file for reading and takes its length; fd is -1 (and the
// problem set) when the file cannot be opened or is not a regular file.
struct OpenedFile {
  int fd = -1;
  off_t size = 0;
  FileRead problem;
};

OpenedFile OpenRegularFile(const std::string& path) {
  // Non-blocking, so that opening a FIFO returns at once and fstat can refuse it;
  // the flag changes nothing for a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {-1, 0, Problem(FileProblem::kCannotOpen, std::strerror(errno))};
  struct stat info {};
  FileRead problem;
  if (::fstat(fd, &info) != 0) problem = Problem(FileProblem::kCannotOpen, std::strerror(errno));
  // A folder cannot be opened as a file at all; other special files could be
  // read, but without end or without blocking.
  else if (S_ISDIR(info.st_mode))
    problem = Problem(FileProblem::kCannotOpen, "it is a folder");
  else if (!S_ISREG(info.st_mode))
    problem = Problem(FileProblem::kNotRegular, "it is not a regular file");
  else
    return {fd, info.st_size, {}};
  ::close(fd);
  return {-1, 0, std::move(problem)};
}

FileRead TooLarge(size_t limit) {
  return Problem(FileProblem::kTooLarge,
                 "it is larger than " + std::to_string(limit >> 20) + " MiB");
}

}  // namespace

FileRead ReadRegularFilePrefix(const std::string& path, size_t count) {
  OpenedFile file = OpenRegularFile(path);
  if (file.fd < 0) return std::move(file.problem);
  const FileCloser closer{file.fd};
  return ReadOpenFile(file.fd, count, file.size);
}

FileRead ReadRegularFile(const std::string& path, size_t limit) {
  // One byte more than the limit tells a file over it, even one that grows.
  FileRead read = ReadRegularFilePrefix(path, limit == SIZE_MAX ? limit : limit + 1);
  if (read.bytes && read.bytes->size() > limit) return TooLarge(limit);
  return read;
}

std::optional<std::string> ReadFileUpTo(const std::string& path, size_t count) {
  return ReadRegularFilePrefix(path, count).bytes;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadRegularFile(path).bytes;
}

FileBytes::FileBytes(std::string read) : read_(std::move(read)) {}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : read_(std::move(other.read_)), mapped_(other.mapped_), mapped_size_(other.mapped_size_) {
  other.mapped_ = nullptr;
  other.mapped_size_ = 0;
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    Unmap();
    read_ = std::move(other.read_);
    mapped_ = std::exchange(other.mapped_, nullptr);
    mapped_size_ = std::exchange(other.mapped_size_, 0);
  }
  return *this;
}

FileBytes::~FileBytes() {
  Unmap();
}

void FileBytes::Unmap() {
  if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), mapped_size_);
  mapped_ = nullptr;
}

std::string_view FileBytes::View() const {
  return mapped_ != nullptr ? std::string_view(mapped_, mapped_size_) : std::string_view(read_);
}

FileBytesRead MapRegularFile(const std::string& path, size_t limit) {
  OpenedFile file = OpenRegularFile(path);
  if (file.fd < 0) return {std::nullopt, file.problem.problem, std::move(file.problem.reason)};
  const FileCloser closer{file.fd};
  const auto size = static_cast<size_t>(file.size);
  if (size > limit) {
    FileRead refused = TooLarge(limit);
    return {std::nullopt, refused.problem, std::move(refused.reason)};
  }
  if (size >= kMapFrom) {
    // Populated at once: one call instead of a page fault for every page.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
    if (mapped != MAP_FAILED) return {FileBytes(static_cast<const char*>(mapped), size), {}, {}};
  }
  // Small files, and files that report no length (as many under /proc do), are read on to their
  // end.
  FileRead read = ReadOpenFile(file.fd, limit == SIZE_MAX ? limit : limit + 1, file.size);
  if (read.bytes && read.bytes->size() > limit) read = TooLarge(limit);
  if (!read.bytes) return {std::nullopt, read.problem, std::move(read.reason)};
  return {FileBytes(std::move(*read.bytes)), {}, {}};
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
