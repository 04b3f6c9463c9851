/*
 * Buffers output in a fixed 64 KiB array and sends it to a file descriptor with write(), retrying
 * on EINTR and keeping the errno of the first failure. overflow and sync both empty the buffer
 * through Drain. Close drains, then closes the descriptor once. The free functions turn a failed
 * stream into a one-line message, using strerror when the stream writes to an OutputFile.
 */
#include "cli/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gw::cli {

OutputFile::OutputFile(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool OutputFile::Drain() {
  const char* next = pbase();
  // Once error_ is set, nothing more is written, so every later call fails with the first reason.
  while (error_ == 0 && next < pptr()) {
    const ssize_t wrote = ::write(fd_, next, static_cast<size_t>(pptr() - next));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write that returns 0 sets no errno, so it is recorded as EIO.
      error_ = wrote < 0 ? errno : EIO;
      break;
    }
    next += wrote;
  }
  // Bytes that cannot be written are dropped: the failure is what gets reported.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

OutputFile::int_type OutputFile::overflow(int_type ch) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int OutputFile::sync() {
  return Drain() ? 0 : -1;
}

bool OutputFile::Close() {
  Drain();
  // A close failure is kept only when no write failed first.
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

std::string WriteFailureLine(const std::string& reason) {
  return "gridwright-cli: cannot write the output: " + reason + "\n";
}

std::string WriteFailureReason(std::ostream& out) {
  if (const auto* file = dynamic_cast<const OutputFile*>(out.rdbuf()))
    if (file->Error() != 0) return std::strerror(file->Error());
  return "the output stream failed";
}

}  // namespace gw::cli
