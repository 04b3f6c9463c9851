/*
 * Reads board letters from a game page's HTML. The page is upper-cased once, a table block is
 * chosen, and its tags are walked in reading order, each tag's picture source giving one square's
 * letter. ImportBoardPage picks the block by page kind and tries two tag markers in the kind's
 * order; the first walk that reaches fourteen full rows decides the message. Every loop steps a
 * PumpPacer, and a step that returns false ends the work with a stopped result.
 */
#include "core/page_import.h"

#include <array>

#include "core/text_scan.h"

namespace gw {
namespace {

constexpr std::string_view kTableStart = "<TABLE";
constexpr std::string_view kTableEnd = "/TABLE>";
constexpr std::string_view kImgTag = "<IMG";
constexpr std::string_view kInputTag = "<INPUT";
constexpr std::string_view kTagEnd = ">";
constexpr std::string_view kTilesMark = "TILES/";
constexpr std::string_view kSourceMark = "SRC=\"";
// A tag whose text holds one of these shows a square without a tile.
constexpr std::array<std::string_view, 6> kSquareMarks = {"/EMPTY", "/TL", "/DL",
                                                          "/DW",    "/TW", "/CENTER"};
// Fourteen full rows are 210 tags, one row short of all 225 squares.
constexpr int kRowsForSuccess = 14;

constexpr std::string_view kNoText = "There is no text on the Clipboard";
constexpr std::string_view kFailed = "Board couldn't be imported: incompatibleweb pages...";

struct TagWalk {
  int rows = 0;  // full rows of tags walked
  bool stopped = false;
};

TagWalk WalkTags(std::string_view block, std::string_view start_marker, std::string_view end_marker,
                 BoardModel& board, PumpPacer& pacer) {
  int column = 1;
  int row = 0;
  int cursor = 1;
  // The first tag is handled even when empty; only an empty tag fetched later ends the walk, so an
  // empty block walks one tag and gives 0 rows.
  std::string tag = FetchBetween(block, start_marker, end_marker, cursor);
  for (;;) {
    const std::string letter = TagLetter(tag);
    // Tags past the last square are counted, but there is no cell for them.
    if (!letter.empty() && row < kBoardSize) board.SetCell(column - 1, row, letter);
    tag = FetchBetween(block, start_marker, end_marker, cursor);
    // row counts finished rows: it is 1 after 15 tags and 14 after 210.
    if (column == kBoardSize) {
      ++row;
      column = 1;
    } else {
      ++column;
    }
    // The pacer is stepped after each tag's letter is written, so a stopped walk leaves every tag
    // it reached on the board.
    if (!pacer.Step()) return {row, true};
    if (tag.empty()) return {row, false};
  }
}

std::string FirstBlockOfUpper(std::string_view upper_page) {
  int cursor = 1;
  return FetchBetween(upper_page, kTableStart, kTableEnd, cursor);
}

std::string TilesBlockOfUpper(std::string_view upper_page, PumpPacer& pacer, bool& stopped) {
  int cursor = 1;
  for (;;) {
    std::string block = FetchBetween(upper_page, kTableStart, kTableEnd, cursor);
    // A stop is reported only through stopped; the returned block is then empty, as it is when no
    // block holds tiles.
    if (!pacer.Step()) {
      stopped = true;
      return {};
    }
    if (block.empty() || block.find(kTilesMark) != std::string::npos) return block;
  }
}

// One walk of an import: the tag it walks and the message it shows on success.
struct Attempt {
  std::string_view start_marker;
  std::string_view message;
};

std::array<Attempt, 2> AttemptsFor(PageKind kind) {
  // The kind decides which marker is tried first; the other one is the fallback.
  if (kind == PageKind::kYd)
    return {{{kImgTag, "Board was succesfully imported. Go get them, Tiger!"},
             {kInputTag, "Board was succesfully imported. Hack-em inletters!"}}};
  return {{{kInputTag, "Board was imported"},
           {kImgTag, "Board was succesfully imported.Go get them, Tiger!"}}};
}

}  // namespace

std::string FirstTableBlock(std::string_view page) {
  return FirstBlockOfUpper(UpperCase(page));
}

std::string FindTilesTable(std::string_view page, EventPump* pump) {
  PumpPacer pacer(pump);
  bool stopped = false;
  // The stop flag is not passed on, so a stopped search returns the same empty text as a search
  // that found no tiles.
  return TilesBlockOfUpper(UpperCase(page), pacer, stopped);
}

bool FillBoardFromTags(std::string_view block, std::string_view start_marker,
                       std::string_view end_marker, BoardModel& board, EventPump* pump) {
  PumpPacer pacer(pump);
  return FillBoardFromTags(block, start_marker, end_marker, board, pacer);
}

bool FillBoardFromTags(std::string_view block, std::string_view start_marker,
                       std::string_view end_marker, BoardModel& board, PumpPacer& pacer) {
  const TagWalk walk = WalkTags(block, start_marker, end_marker, board, pacer);
  return !walk.stopped && walk.rows >= kRowsForSuccess;
}

std::string TagLetter(std::string_view tag) {
  for (std::string_view mark : kSquareMarks)
    if (tag.find(mark) != std::string_view::npos) return {};
  // Without a quoted source the text from the tag's fifth character on is read.
  const size_t source_at = tag.find(kSourceMark);
  const size_t from = source_at == std::string_view::npos ? 4 : source_at + kSourceMark.size();
  if (from >= tag.size()) return {};
  std::string_view source = tag.substr(from);
  const size_t quote = source.find('"');
  if (quote == std::string_view::npos) return {};
  source = source.substr(0, quote);
  // The first "." ends the name, even one inside a host name.
  const size_t dot = source.find('.');
  if (dot == std::string_view::npos) return {};
  source = source.substr(0, dot);
  if (source.size() < 2) return {};
  // Example: SRC="/TILES/A.GIF" is cut to /TILES/A, and the last slash at or before size - 2 is
  // the one before A. Searching no further than size - 2 keeps slash + 1 inside source.
  const size_t slash = source.rfind('/', source.size() - 2);
  if (slash == std::string_view::npos) return {};
  return std::string(1, source[slash + 1]);
}

ImportOutcome ImportBoardPage(PageKind kind, std::string_view page, BoardModel& board,
                              EventPump* pump) {
  PumpPacer pacer(pump);
  return ImportBoardPage(kind, page, board, pacer);
}

ImportOutcome ImportBoardPage(PageKind kind, std::string_view page, BoardModel& board,
                              PumpPacer& pacer) {
  // An empty page returns before Clear, so the board is left as it was.
  if (page.empty()) return {ImportResult::kNoText, std::string(kNoText)};
  board.Clear();
  const std::string upper = UpperCase(page);
  std::string block;
  if (kind == PageKind::kYd) {
    // This block is not checked: an empty one walks to 0 rows and ends as not imported.
    block = FirstBlockOfUpper(upper);
  } else {
    bool stopped = false;
    block = TilesBlockOfUpper(upper, pacer, stopped);
    if (stopped) return {ImportResult::kStopped, {}};
    if (block.empty()) return {ImportResult::kBeepOnly, {}};
  }
  // A failed first walk leaves its letters where the second walk places none.
  for (const Attempt& attempt : AttemptsFor(kind)) {
    const TagWalk walk = WalkTags(block, attempt.start_marker, kTagEnd, board, pacer);
    if (walk.stopped) return {ImportResult::kStopped, {}};
    if (walk.rows >= kRowsForSuccess)
      return {ImportResult::kImported, std::string(attempt.message)};
  }
  return {ImportResult::kNotImported, std::string(kFailed)};
}

}  // namespace gw
