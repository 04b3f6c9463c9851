#pragma once
// Setting the board up from the HTML text of an on-line game page. One table of
// the page shows the 225 squares as picture tags in reading order; the file name
// of each picture carries the square's letter. Every marker is matched, with
// case, against the page text upper-cased as a whole.
#include <string>
#include <string_view>

#include "core/board_model.h"
#include "core/event_pump.h"

namespace gw {

// The first table block of the upper-cased page: the text between the first
// "<TABLE" and the next "/TABLE>". Empty when there is none.
std::string FirstTableBlock(std::string_view page);

// The first table block of the upper-cased page that holds "TILES/", the first
// block included. Empty when none does, or when an empty block comes first.
std::string FindTilesTable(std::string_view page, EventPump* pump = nullptr);

// Walks the tag texts of block (each between start_marker and the next
// end_marker) as the squares in reading order, putting each tag's letter on the
// board; tags past the 225th are counted but not written. An empty tag after the
// first ends the walk. True when at least 210 tags (fourteen full rows) were
// walked; false when the pump asked to stop.
bool FillBoardFromTags(std::string_view block, std::string_view start_marker,
                       std::string_view end_marker, BoardModel& board, EventPump* pump = nullptr);
// The same walk, pacing the caller's pump through pacer.
bool FillBoardFromTags(std::string_view block, std::string_view start_marker,
                       std::string_view end_marker, BoardModel& board, PumpPacer& pacer);

// The letter of one tag text: the character after the last "/" of its picture
// source cut at the first "." (/TILES/A.GIF gives A). Empty for a square without
// a tile and for a source that has no such character.
std::string TagLetter(std::string_view tag);

// The two kinds of game page, each with its own paste command.
enum class PageKind { kYd, kNth };

enum class ImportResult {
  kImported,
  kNotImported,  // too few tags: the failure message is shown
  kBeepOnly,     // no table holds tiles: the window only beeps
  kNoText,       // nothing to import: the board is left as it was
  kStopped,      // the pump asked to stop: nothing is shown
};

// What the window shows after an import: the message box text, empty for
// kBeepOnly and kStopped.
struct ImportOutcome {
  ImportResult result = ImportResult::kNoText;
  std::string message;
};

// The paste command of a page kind on the page text (8-bit): empties the board,
// then fills it from the page's board table. The board keeps whatever the walks
// put on it, even when the import fails.
ImportOutcome ImportBoardPage(PageKind kind, std::string_view page, BoardModel& board,
                              EventPump* pump = nullptr);
// The same import, pacing the caller's pump through pacer.
ImportOutcome ImportBoardPage(PageKind kind, std::string_view page, BoardModel& board,
                              PumpPacer& pacer);

}  // namespace gw
