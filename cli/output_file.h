#pragma once
// Standard output for gridwright-cli: a stream buffer over a file descriptor that
// remembers why the first write failed, so a full disk or a closed pipe is
// reported with the system's reason instead of passing as success.
#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace gw::cli {

class OutputFile : public std::streambuf {
 public:
  // Writes to fd, which the object does not own until Close().
  explicit OutputFile(int fd);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes what is buffered and closes the descriptor. False when a write or the
  // close failed, now or earlier.
  bool Close();

  // The errno of the first failed write or close; 0 while none has failed.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // Writes the buffered bytes; false (and Error() set) when they cannot all go.
  bool Drain();

  int fd_;
  int error_ = 0;
  // Left unset: clearing it would touch all 16 of its pages, a page fault each,
  // for a short answer that fills a few hundred bytes of it.
  std::array<char, 64 * 1024> buffer_;
};

// The one-line error for output that could not be written, with its reason.
std::string WriteFailureLine(const std::string& reason);

// Why writing to out failed, in the system's words when out writes to an
// OutputFile; a general sentence otherwise.
std::string WriteFailureReason(std::ostream& out);

}  // namespace gw::cli
