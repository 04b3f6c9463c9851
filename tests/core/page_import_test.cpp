#include "core/page_import.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/board_file.h"
#include "core/dictionary.h"

namespace gw {
namespace {

// The picture of square n (from 0) of a generated page, in lower case: every
// third square is a premium square without a tile.
std::string SquareSource(int n) {
  if (n % 3 == 1) return n % 2 == 0 ? "/images/dw.gif" : "/images/empty.gif";
  return "/tiles/" + std::string(1, static_cast<char>('a' + n % 26)) + ".gif";
}

std::string ImgTags(int count, int first = 0) {
  std::string tags;
  for (int n = first; n < first + count; ++n)
    tags += "<td><img src=\"" + SquareSource(n) + "\" width=\"20\"></td>\n";
  return tags;
}

std::string InputTags(int count, int first = 0) {
  std::string tags;
  for (int n = first; n < first + count; ++n)
    tags += "<td><input type=\"image\" src=\"" + SquareSource(n) + "\"></td>\n";
  return tags;
}

std::string Table(const std::string& inner) {
  return "<table class=\"b\"><tr>" + inner + "</tr></table>\n";
}

std::string Page(const std::string& tables) {
  return "<html><body>\n" + tables + "</body></html>\n";
}

// What square n of a generated page puts on the board; empty for no tile.
std::string ExpectedLetter(int n) {
  return n % 3 == 1 ? "" : std::string(1, static_cast<char>('A' + n % 26));
}

// The board a walk over the first `count` generated squares leaves on an empty board.
BoardModel Walked(int count) {
  BoardModel board;
  for (int n = 0; n < count && n < 225; ++n)
    if (!ExpectedLetter(n).empty()) board.SetCell(n % 15, n / 15, ExpectedLetter(n));
  return board;
}

BoardModel With(BoardModel board, int column, int row, const std::string& text) {
  board.SetCell(column, row, text);
  return board;
}

// A board as its file would hold it, so that a failure shows it readably.
std::string Shown(const BoardModel& board) {
  return BoardFileBytes(board);
}

std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string(GRIDWRIGHT_TEST_DATA) + "/" + name).value();
}

TEST(PageImport, TagLetter) {
  const struct {
    std::string tag;
    std::string letter;
  } cases[] = {
      {" SRC=\"/TILES/A.GIF\"", "A"},
      {" BORDER=0 SRC=\"/TILES/Z.GIF\" WIDTH=20", "Z"},
      {" SRC=\"/T/7.PNG\"", "7"},
      {" SRC=\"/TILES/AB.GIF\"", "A"},
      {" SRC=\"/IMAGES/EMPTY.GIF\"", ""},
      {" SRC=\"/IMAGES/TL.GIF\"", ""},
      {" SRC=\"/IMAGES/DL.GIF\"", ""},
      {" SRC=\"/IMAGES/DW.GIF\"", ""},
      {" SRC=\"/IMAGES/TW.GIF\"", ""},
      {" SRC=\"/IMAGES/CENTER.GIF\"", ""},
      // A square marker anywhere in the tag, not only in the source.
      {" SRC=\"/TILES/A.GIF\" ALT=\"/DW\"", ""},
      // The first "." ends the name, even one inside a host name.
      {" SRC=\"HTTP://WWW.GAME.NET/TILES/A.GIF\"", "W"},
      {"", ""},
      // No quoted source: the tag from its fifth character on is read.
      {" X=\"/TILES/K.GIF\"", "K"},
      {" SRC=/TILES/A.GIF", ""},
      {" SRC=\"/TILES/A\"", ""},
      {" SRC=\"A.GIF\"", ""},
      {" SRC=\"X/.GIF\"", ""},
      {" SRC=\"/.GIF\"", ""},
      {" SRC=\"", ""},
      {"ABC", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TagLetter(c.tag), c.letter) << c.tag;
}

TEST(PageImport, TableBlocks) {
  const std::string plain = "<table id=1><tr><td>menu</td></tr></table>";
  const std::string tiles = "<TABLE id=2><img src=\"/tiles/a.gif\"></table>";
  const std::string more = "<table id=3><img src=\"/tiles/b.gif\"></table>";
  EXPECT_EQ(FirstTableBlock("<p>" + plain + tiles), " ID=1><TR><TD>MENU</TD></TR><");
  EXPECT_EQ(FirstTableBlock("<p>no table</p>"), "");
  EXPECT_EQ(FirstTableBlock("<table> never closed"), "");

  const struct {
    std::string name;
    std::string page;
    std::string block;
  } cases[] = {
      {"second", plain + tiles + more, " ID=2><IMG SRC=\"/TILES/A.GIF\"><"},
      {"first", more + plain, " ID=3><IMG SRC=\"/TILES/B.GIF\"><"},
      {"none", plain + plain, ""},
      {"no tables", "<img src=\"/tiles/a.gif\">", ""},
      // An empty block ends the search, as the end of the page does.
      {"empty block first", "<table/table>" + tiles, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindTilesTable(c.page), c.block) << c.name;
}

// Every tag is a square in reading order; success needs fourteen full rows.
TEST(PageImport, FillBoardFromTagsCountsSquares) {
  const struct {
    int tags;
    bool full;
  } cases[] = {{225, true}, {212, true}, {210, true}, {209, false}, {240, true}, {1, false}};
  for (const auto& c : cases) {
    BoardModel board;
    const std::string block = UpperCase(ImgTags(c.tags));
    EXPECT_EQ(FillBoardFromTags(block, "<IMG", ">", board), c.full) << c.tags;
    EXPECT_EQ(Shown(board), Shown(Walked(c.tags))) << c.tags;
  }
  // 212 tags: the last two land in row 14, columns 0 and 1.
  BoardModel board;
  FillBoardFromTags(UpperCase(ImgTags(212)), "<IMG", ">", board);
  EXPECT_EQ(board.Cell(0, 14), ExpectedLetter(210));
  EXPECT_EQ(board.Cell(1, 14), ExpectedLetter(211));
  EXPECT_EQ(board.Cell(2, 14), "");
}

TEST(PageImport, FillBoardFromTagsKeepsSquaresWithoutLetters) {
  BoardModel board;
  board.SetCell(1, 0, "X");  // square 1 has no tile
  board.SetCell(0, 0, "Y");  // square 0 has one
  FillBoardFromTags(UpperCase(ImgTags(225)), "<IMG", ">", board);
  EXPECT_EQ(board.Cell(1, 0), "X");
  EXPECT_EQ(board.Cell(0, 0), "A");
}

TEST(PageImport, FillBoardFromTagsEndsAtAnEmptyTag) {
  const struct {
    std::string name;
    std::string block;
    bool full;
    BoardModel board;
  } cases[] = {
      {"empty tag after 100", ImgTags(100) + "<IMG>" + ImgTags(200, 101), false, Walked(100)},
      // An empty first tag is a square without a letter.
      {"empty first tag", "<IMG>" + ImgTags(224, 1), true, With(Walked(225), 0, 0, "")},
      {"no tags", "<TD>", false, {}},
  };
  for (const auto& c : cases) {
    BoardModel board;
    EXPECT_EQ(FillBoardFromTags(UpperCase(c.block), "<IMG", ">", board), c.full) << c.name;
    EXPECT_EQ(Shown(board), Shown(c.board)) << c.name;
  }
}

struct ImportCase {
  std::string name;
  PageKind kind;
  std::string page;
  ImportResult result;
  std::string message;
  BoardModel board;
};

TEST(PageImport, Commands) {
  const std::string menu = Table("<td><img src=\"/img/menu.gif\"></td>");
  const std::string yd_fail = "Board couldn't be imported: incompatibleweb pages...";
  const ImportCase cases[] = {
      {"img page", PageKind::kYd, Page(Table(ImgTags(225))), ImportResult::kImported,
       "Board was succesfully imported. Go get them, Tiger!", Walked(225)},
      {"input page", PageKind::kYd, Page(Table(InputTags(225))), ImportResult::kImported,
       "Board was succesfully imported. Hack-em inletters!", Walked(225)},
      {"212 tags", PageKind::kYd, Page(Table(ImgTags(212))), ImportResult::kImported,
       "Board was succesfully imported. Go get them, Tiger!", Walked(212)},
      {"209 tags", PageKind::kYd, Page(Table(ImgTags(209))), ImportResult::kNotImported, yd_fail,
       Walked(209)},
      // The menu's picture counts as a square: /IMG/MENU gives M.
      {"board in the second table", PageKind::kYd, Page(menu + Table(ImgTags(225))),
       ImportResult::kNotImported, yd_fail, With({}, 0, 0, "M")},
      {"no table", PageKind::kYd, Page(ImgTags(225)), ImportResult::kNotImported, yd_fail, {}},
      {"tiles table second", PageKind::kNth, Page(menu + Table(InputTags(225))),
       ImportResult::kImported, "Board was imported", Walked(225)},
      {"tiles table first", PageKind::kNth, Page(Table(InputTags(225)) + menu),
       ImportResult::kImported, "Board was imported", Walked(225)},
      {"image tiles", PageKind::kNth, Page(menu + Table(ImgTags(225))), ImportResult::kImported,
       "Board was succesfully imported.Go get them, Tiger!", Walked(225)},
      {"too few tiles", PageKind::kNth, Page(Table(InputTags(100))), ImportResult::kNotImported,
       yd_fail, Walked(100)},
      {"no tiles table", PageKind::kNth, Page(menu + menu), ImportResult::kBeepOnly, "", {}},
  };
  for (const ImportCase& c : cases) {
    BoardModel board;
    board.SetCell(4, 4, "OLD");
    const ImportOutcome outcome = ImportBoardPage(c.kind, c.page, board);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.message, c.message) << c.name;
    EXPECT_EQ(Shown(board), Shown(c.board)) << c.name;
  }
}

// The board is not emptied between the two walks.
TEST(PageImport, LettersOfAFailedFirstWalkStay) {
  // 100 inputs give Q; the images have tiles only from square 100 on.
  std::string inputs;
  for (int n = 0; n < 100; ++n) inputs += "<input src=\"/tiles/q.gif\">";
  std::string images;
  for (int n = 0; n < 225; ++n)
    images += n < 100 ? "<img src=\"/x/empty.gif\">" : "<img src=\"/tiles/z.gif\">";
  BoardModel board;
  const ImportOutcome outcome = ImportBoardPage(PageKind::kNth, Table(inputs + images), board);
  EXPECT_EQ(outcome.result, ImportResult::kImported);
  EXPECT_EQ(board.Cell(0, 0), "Q");
  EXPECT_EQ(board.Cell(9, 6), "Q");
  EXPECT_EQ(board.Cell(10, 6), "Z");
}

TEST(PageImport, NoTextLeavesTheBoard) {
  BoardModel board;
  board.SetCell(4, 4, "OLD");
  for (PageKind kind : {PageKind::kYd, PageKind::kNth}) {
    const ImportOutcome outcome = ImportBoardPage(kind, "", board);
    EXPECT_EQ(outcome.result, ImportResult::kNoText);
    EXPECT_EQ(outcome.message, "There is no text on the Clipboard");
    EXPECT_EQ(board.Cell(4, 4), "OLD");
  }
}

// Pages as copied from a browser, lower-case HTML included, against the boards
// their files hold.
TEST(PageImport, FixturePages) {
  const struct {
    std::string page;
    PageKind kind;
    std::string message;
    std::string board_file;
  } cases[] = {
      {"yd_page.html", PageKind::kYd, "Board was succesfully imported. Go get them, Tiger!",
       "yd_page.gam"},
      {"nth_page.html", PageKind::kNth, "Board was imported", "nth_page.gam"},
  };
  for (const auto& c : cases) {
    BoardModel board;
    const ImportOutcome outcome = ImportBoardPage(c.kind, Fixture(c.page), board);
    EXPECT_EQ(outcome.message, c.message) << c.page;
    EXPECT_EQ(BoardFileBytes(board), Fixture(c.board_file)) << c.page;
  }
}

class StopPump : public EventPump {
 public:
  bool RunPending() override {
    ++runs;
    return false;
  }
  int runs = 0;
};

TEST(PageImport, StopsWhenThePumpAsks) {
  const std::string many_tables = [] {
    std::string tables;
    for (int i = 0; i < 300; ++i) tables += "<table><tr></tr></table>";
    return tables;
  }();
  const struct {
    std::string name;
    PageKind kind;
    std::string page;
  } cases[] = {
      {"walking tags", PageKind::kYd, Table(ImgTags(1000))},
      {"looking for the tiles table", PageKind::kNth, many_tables + Table(InputTags(225))},
  };
  for (const auto& c : cases) {
    StopPump pump;
    PumpPacer pacer(&pump, std::chrono::microseconds(0));
    BoardModel board;
    const ImportOutcome outcome = ImportBoardPage(c.kind, c.page, board, pacer);
    EXPECT_EQ(outcome.result, ImportResult::kStopped) << c.name;
    EXPECT_EQ(outcome.message, "") << c.name;
    EXPECT_EQ(pump.runs, 1) << c.name;
  }
}

}  // namespace
}  // namespace gw
