#pragma once
// Reading files whole and cutting their bytes into lines and back: what the
// dictionary, board files and page imports all read through.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Splits a file's bytes into lines: CR, LF and CR LF each end a line, the last
// line needs no end, and a NUL ends the text. Nothing is normalised.
std::vector<std::string> SplitLines(std::string_view bytes);

// Whole-file reads stop here: a dictionary or a page is far smaller, and
// anything bigger would only exhaust memory.
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{256} << 20;

// Why a file read gave no bytes.
enum class FileProblem {
  kNone,
  kCannotOpen,  // it does not exist, may not be read, is a folder, or reading failed
  kNotRegular,  // a FIFO, device or socket: refused before any read
  kTooLarge,    // a whole-file read found more than its limit
};

// The bytes of a file, or the problem with a one-clause reason ("it is not a
// regular file", or the system's words such as "No such file or directory").
struct FileRead {
  std::optional<std::string> bytes;
  FileProblem problem = FileProblem::kNone;
  std::string reason;
};

// Reads a whole regular file of at most limit bytes. Special files are refused
// without blocking: a FIFO with no writer does not hold the caller up.
FileRead ReadRegularFile(const std::string& path, std::size_t limit = kMaxWholeFileBytes);

// Reads the first count bytes of a regular file, or all of it when it is shorter.
FileRead ReadRegularFilePrefix(const std::string& path, std::size_t count);

// ReadRegularFile's bytes: empty optional on any problem.
std::optional<std::string> ReadWholeFile(const std::string& path);

// ReadRegularFilePrefix's bytes: empty optional on any problem.
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t count);

// A whole file's bytes, mapped into memory when the file is large (nothing is
// copied or cleared) and read into a string otherwise. As with any mapped file,
// a file that another program shortens while its bytes are in use ends the
// process with SIGBUS.
class FileBytes {
 public:
  explicit FileBytes(std::string read);
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  // The bytes; valid while this object lives.
  std::string_view View() const;

 private:
  friend struct FileBytesRead MapRegularFile(const std::string& path, std::size_t limit);
  FileBytes(const char* mapped, std::size_t size) : mapped_(mapped), mapped_size_(size) {}
  void Unmap();

  std::string read_;
  const char* mapped_ = nullptr;
  std::size_t mapped_size_ = 0;
};

// Files from this size on are mapped; below it a read costs no more.
inline constexpr std::size_t kMapFrom = std::size_t{256} << 10;

// FileRead with the bytes as FileBytes.
struct FileBytesRead {
  std::optional<FileBytes> bytes;
  FileProblem problem = FileProblem::kNone;
  std::string reason;
};

// ReadRegularFile's answer (the same refusals and reasons), with the bytes of a
// file of kMapFrom bytes or more mapped rather than read.
FileBytesRead MapRegularFile(const std::string& path, std::size_t limit = kMaxWholeFileBytes);

// Every item followed by CR LF: the text form of a word list.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace gw
