/*
 * Writes and reads board files. Writing joins each of the fifteen rows into comma text with CR LF
 * after it. Reading refuses a file over the size limit. It also refuses one with fewer than
 * fifteen lines, reporting binary data when that short text holds a NUL. Otherwise it fills a new
 * board row by row. ReadBoardFile reads at most one byte past the limit, which is enough to tell a
 * file that is too large, and refuses anything that is not a regular file before parsing.
 */
#include "core/board_file.h"

#include <vector>

#include "core/comma_text.h"
#include "core/file_reading.h"

namespace gw {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// This is for the error text, for example "holds 1 line" or "holds 3 lines".
std::string_view Plural(size_t n) {
  return n == 1 ? "line" : "lines";
}

// A refusal carries no board, only its sentence.
BoardFileRead Refused(std::string text) {
  return {std::nullopt, std::move(text)};
}

}  // namespace

std::string BoardFileBytes(const BoardModel& board) {
  std::string bytes;
  for (int row = 0; row < kBoardSize; ++row) {
    BoardRow cells = board.Row(row);
    for (std::string& cell : cells)
      for (char& c : cell)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    bytes += WriteCommaText(cells);
    bytes += kLineEnd;
  }
  return bytes;
}

BoardFileRead ParseBoardFile(std::string_view bytes, std::string_view name) {
  const std::string file(name);
  if (bytes.size() > kMaxBoardFileBytes)
    return Refused(file + " is not a board file: it is larger than " +
                   std::to_string(kMaxBoardFileBytes >> 20) + " MiB.");
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.size() < kBoardSize) {
    // A NUL ends the text; one that comes before fifteen lines marks binary data.
    if (bytes.find('\0') != std::string_view::npos)
      return Refused(file + " is not a board file: it holds binary data.");
    return Refused(file + " holds " + std::to_string(lines.size()) + " " +
                   std::string(Plural(lines.size())) + "; a board file needs fifteen.");
  }
  BoardModel board;
  // Only the first fifteen lines are read, and later ones are ignored.
  for (int row = 0; row < kBoardSize; ++row)
    board.SetRow(row, ReadCommaText(lines[static_cast<size_t>(row)]));
  return {std::move(board), {}};
}

BoardFileRead ReadBoardFile(const std::string& path) {
  // One byte more than a board file may hold tells a file over the limit.
  const FileRead read = ReadRegularFilePrefix(path, kMaxBoardFileBytes + 1);
  if (read.problem == FileProblem::kNotRegular)
    return Refused(path + " is not a board file: " + read.reason + ".");
  // A file that is regular but gives no bytes could not be opened or read.
  if (!read.bytes) return Refused("Cannot open file " + path + ".");
  return ParseBoardFile(*read.bytes, path);
}

}  // namespace gw
