#pragma once
// Comma text: how the fifteen cells of one board row travel as one line of a
// board file.
#include <string>
#include <string_view>

#include "core/board_model.h"

namespace gw {

// The cells joined with single commas. A cell holding a character with a code of
// 0 to 32, a double quote or a comma is quoted, inner double quotes doubled; any
// other cell, the empty one included, is written as it is.
std::string WriteCommaText(const BoardRow& cells);

// A row filled left to right with the items of a line. Outside quotes a comma or
// a run of characters with codes 1 to 32 separates items; an empty item is stored
// as a single space; items past the fifteenth are dropped; an opening double quote
// without a closing one takes the rest of the line. A NUL ends the line.
BoardRow ReadCommaText(std::string_view line);

}  // namespace gw
