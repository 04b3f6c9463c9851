#include "core/board_model.h"

#include "core/text_scan.h"

namespace gw {

bool IsEmptyCellText(std::string_view text) {
  return Trimmed(text).empty();
}

void BoardModel::Clear() {
  for (BoardRow& row : rows_)
    for (std::string& cell : row) cell.clear();
}

}  // namespace gw
