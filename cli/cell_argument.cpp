/*
 * Turns command-line text such as "7,14" into a board cell, and refuses anything that is not two
 * short decimal numbers below kBoardSize joined by a comma.
 */
#include "cli/cell_argument.h"

#include "core/premium_layout.h"

namespace gw::cli {
namespace {

// A board index 0-14 written in decimal; -1 for anything else.
int ParseIndex(std::string_view text) {
  // Capping each half at two characters refuses "007", "+7" and "-1" before any digit is read, and
  // an empty half such as ",3" fails here too.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  // "15" parses to 15 and is refused here because it is not below kBoardSize.
  return value < kBoardSize ? value : -1;
}

}  // namespace

std::optional<Cell> ParseCell(std::string_view text) {
  // Only the first comma splits, so in "1,2,3" the row half is "2,3", whose comma fails the digit
  // check.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const int column = ParseIndex(text.substr(0, comma));
  const int row = ParseIndex(text.substr(comma + 1));
  if (column < 0 || row < 0) return std::nullopt;
  return Cell{column, row};
}

}  // namespace gw::cli
