#include "core/board_model.h"

#include <algorithm>

#include "core/text_scan.h"

namespace gw {

bool IsEmptyCellText(std::string_view text) {
  // Trimmed to nothing exactly when no character is above the space; a letter
  // usually comes first, so the answer is mostly known at once.
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) > 32; });
}

void BoardModel::Clear() {
  for (BoardRow& row : rows_)
    for (std::string& cell : row) cell.clear();
}

}  // namespace gw
