#pragma once
// Board files (*.gam): fifteen lines of comma text, one for each board row from
// the top, each followed by CR LF. Reading takes CR, LF or CR LF as line ends,
// stops at a NUL and ignores lines after the fifteenth. A file either gives a
// whole board or an error; never half a board.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/board_model.h"

namespace gw {

// Files larger than this are refused unread. A board whose 225 cells all hold
// the longest text an editor box takes (32,767 characters, each doubled by
// quoting) stays below it; anything bigger is not a board.
inline constexpr std::size_t kMaxBoardFileBytes = std::size_t{16} << 20;

// A whole board, or one sentence naming the file that says why there is none.
struct BoardFileRead {
  std::optional<BoardModel> board;
  std::string error;
};

// The bytes of the board's file. A line break or NUL inside a cell is written as
// a space: a row line cannot carry it, and it would shift every row below.
std::string BoardFileBytes(const BoardModel& board);

// The board held by a file's bytes; name is the file the error names. Refuses more
// than kMaxBoardFileBytes, binary data and fewer than fifteen lines.
BoardFileRead ParseBoardFile(std::string_view bytes, std::string_view name);

// Reads and parses the file at path, reading no more than the size limit allows.
// Anything but a regular file (a folder, FIFO or device) is refused unread.
BoardFileRead ReadBoardFile(const std::string& path);

}  // namespace gw
