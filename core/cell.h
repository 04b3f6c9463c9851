#pragma once
// A square of the board, addressed column first: the one cell type of the
// engine, the command line and the board view.
#include <compare>

namespace gw {

struct Cell {
  int column = 0;
  int row = 0;
  auto operator<=>(const Cell&) const = default;
};

}  // namespace gw
