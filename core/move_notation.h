#pragma once
// Where a move lies, written as players write it: across, the row number then
// the column letter ("8H"); down, the column letter then the row number ("H8").
// Columns run A-O from the left, rows 1-15 from the top.
#include <string>

#include "core/move.h"

namespace gw {

// The place of the move's first cell in players' notation.
std::string MovePlaceText(const Move& move);

}  // namespace gw
