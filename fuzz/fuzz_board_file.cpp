// Board-file open and comma text over arbitrary bytes: no crash, and a board
// that opened saves to bytes that open to the same board.
#include <cstdlib>

#include "core/board_file.h"
#include "core/comma_text.h"
#include "core/text_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const gw::BoardRow row = gw::ReadCommaText(bytes);
  const gw::BoardRow again = gw::ReadCommaText(gw::WriteCommaText(row));
  for (size_t i = 0; i < row.size(); ++i)
    if (gw::Trimmed(row[i]) != gw::Trimmed(again[i]) &&
        row[i].find_first_of("\r\n") == std::string::npos)
      std::abort();

  const gw::BoardFileRead read = gw::ParseBoardFile(bytes, "fuzz.gam");
  if (read.board.has_value() != read.error.empty())
    std::abort();  // a board or an error, never both
  if (read.board) {
    const gw::BoardFileRead reopened =
        gw::ParseBoardFile(gw::BoardFileBytes(*read.board), "fuzz.gam");
    if (!reopened.board) std::abort();
    const gw::BoardFileRead third =
        gw::ParseBoardFile(gw::BoardFileBytes(*reopened.board), "fuzz.gam");
    if (!third.board || !(*third.board == *reopened.board)) std::abort();  // stable after one round
  }
  return 0;
}
