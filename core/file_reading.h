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

// Every item followed by CR LF: the text form of a word list.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace gw
