#pragma once
// Board cells on the command line: COLUMN,ROW with both in 0-14.
#include <optional>
#include <string_view>

#include "core/cell.h"

namespace gw::cli {

// The cell named by text ("7,14"); empty optional unless it is two decimal
// numbers from 0 to 14 joined by one comma, nothing else.
std::optional<Cell> ParseCell(std::string_view text);

}  // namespace gw::cli
