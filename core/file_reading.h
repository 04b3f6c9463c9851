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

// Reads a whole file. Empty optional when it cannot be opened or read (a folder
// cannot be read).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Reads the first count bytes of a file, or all of it when it is shorter. Empty
// optional when it cannot be opened or read.
std::optional<std::string> ReadFileUpTo(const std::string& path, std::size_t count);

// Every item followed by CR LF: the text form of a word list.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace gw
