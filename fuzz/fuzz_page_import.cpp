// Both web-page imports over arbitrary page text: no crash, no hang, and a
// result that matches what is on the board.
#include <cstdlib>

#include "core/page_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  for (const gw::PageKind kind : {gw::PageKind::kYd, gw::PageKind::kNth}) {
    gw::BoardModel board;
    board.SetCell(0, 0, "Z");
    const gw::ImportOutcome outcome = gw::ImportBoardPage(kind, page, board);
    const bool shows_message = outcome.result == gw::ImportResult::kImported ||
                               outcome.result == gw::ImportResult::kNotImported ||
                               outcome.result == gw::ImportResult::kNoText;
    if (shows_message == outcome.message.empty()) std::abort();
    if (outcome.result == gw::ImportResult::kNoText && board.Cell(0, 0) != "Z") std::abort();
    for (int row = 0; row < gw::kBoardSize; ++row)
      for (int column = 0; column < gw::kBoardSize; ++column)
        if (board.Cell(column, row).size() > 1 && !(row == 0 && column == 0)) std::abort();
  }
  return 0;
}
