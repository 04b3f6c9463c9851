/*
 * Empties every cell's text in place, keeping each row's strings.
 */
#include "core/board_model.h"

namespace gw {

void BoardModel::Clear() {
  for (BoardRow& row : rows_)
    for (std::string& cell : row) cell.clear();
}

}  // namespace gw
