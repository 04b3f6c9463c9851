// The rules of a move that the random games rarely meet on their own: what a
// board and a rack may hold, the centre, blanks, the bonus, lone tiles, leaves.
#include <gtest/gtest.h>

#include "core/move_generator.h"
#include "core/play_position.h"

namespace gw {
namespace {

// Renders each move as word, points, start column and row, and direction, so a whole list of
// moves, order included, compares in one check.
std::vector<std::string> Listed(const std::vector<Move>& moves) {
  std::vector<std::string> out;
  for (const Move& m : moves)
    out.push_back(std::string(m.Word()) + " " + std::to_string(m.points) + " " +
                  std::to_string(m.column) + "," + std::to_string(m.row) +
                  (m.down ? " down" : " across"));
  return out;
}

// Builds the word graph from the words and reads the board and rack on each call; the dereferences
// rely on the board and rack reading without refusal, which holds for every call in this file.
std::vector<Move> Moves(const std::vector<std::string>& words, const BoardModel& board,
                        const std::string& rack) {
  return FindMoves(WordGraph::Build(words), *ReadBoardTiles(board).tiles, *ReadRack(rack));
}

// A cell reads as empty when it is blank or whitespace, and as a tile when it holds one letter
// with any spaces around it, keeping its case. Anything else is refused and the refusal names the
// cell: two letters, a digit, the rack's blank sign, a question mark or a non-ASCII byte.
TEST(PlayPosition, BoardCells) {
  struct Case {
    std::string text;
    char tile;  // 0: empty; '!': refused
  };
  const Case cases[] = {{"", 0},    {"   ", 0}, {"\t", 0},  {"A", 'A'},   {" q ", 'q'}, {"AB", '!'},
                        {"1", '!'}, {"#", '!'}, {"?", '!'}, {"A B", '!'}, {"\xC4", '!'}};
  for (const Case& c : cases) {
    BoardModel board;
    board.SetCell(3, 2, c.text);
    const BoardTilesRead read = ReadBoardTiles(board);
    if (c.tile == '!') {
      EXPECT_FALSE(read.tiles) << c.text;
      EXPECT_EQ(read.refused, (Cell{3, 2})) << c.text;
    } else {
      ASSERT_TRUE(read.tiles) << c.text;
      EXPECT_EQ(read.tiles->At(3, 2), c.tile) << c.text;
    }
  }
}

// The bad cells are set at rows 4, 5 and 3. The refused one is 12,3 because it comes first reading
// row by row, even though it was set last. The message gives column, then row.
TEST(PlayPosition, FirstBadCellInReadingOrder) {
  BoardModel board;
  board.SetCell(9, 4, "XY");
  board.SetCell(2, 5, "?");
  board.SetCell(12, 3, "1");
  EXPECT_EQ(ReadBoardTiles(board).refused, (Cell{12, 3}));
  EXPECT_EQ(BoardRefusalText({12, 3}), "Cell 12,3 holds neither one letter nor nothing.");
}

// A rack takes one to seven letters or blank signs and upper-cases the letters. Empty text, eight
// tiles, digits, spaces, question marks and non-ASCII bytes are refused. counts[4] is E, counted
// from A at 0, so "ee#" holds two E tiles and one blank.
TEST(PlayPosition, Racks) {
  struct Case {
    std::string text;
    std::string tiles;  // "!" when refused
  };
  const Case cases[] = {{"aeinrs#", "AEINRS#"}, {"Q", "Q"},   {"#######", "#######"}, {"", "!"},
                        {"ABCDEFGH", "!"},      {"AB1", "!"}, {"A B", "!"},           {"?", "!"},
                        {"A\xC4", "!"}};
  for (const Case& c : cases) {
    const std::optional<RackTiles> rack = ReadRack(c.text);
    EXPECT_EQ(rack ? rack->tiles : "!", c.tiles) << c.text;
  }
  EXPECT_EQ(ReadRack("ee#")->counts[4], 2);
  EXPECT_EQ(ReadRack("ee#")->counts[kBlankIndex], 1);
}

// On an empty board a move must cover the centre 7,7. With T and A only AT fits, at the four
// two-cell spans through the centre; TAT would need a second T. The list order runs row 6 before
// row 7, then column 6 before column 7, then across before down.
TEST(MoveRules, EmptyBoardMovesCoverTheCentre) {
  EXPECT_EQ(Listed(Moves({"AT", "TAT"}, {}, "TA")),
            (std::vector<std::string>{"AT 2 7,6 down", "AT 2 6,7 across", "AT 2 7,7 across",
                                      "AT 2 7,7 down"}));
}

// Either tile can supply either E, so each span lists both Ee and eE; the lower-case letter is the
// blank's, which scores nothing, leaving 1 point. Ee sorts first because upper case comes first by
// byte value.
TEST(MoveRules, ABlankOrALetterTileSupplyTheSameLetter) {
  EXPECT_EQ(Listed(Moves({"EE"}, {}, "E#")),
            (std::vector<std::string>{"Ee 1 7,6 down", "eE 1 7,6 down", "Ee 1 6,7 across",
                                      "eE 1 6,7 across", "Ee 1 7,7 across", "eE 1 7,7 across",
                                      "Ee 1 7,7 down", "eE 1 7,7 down"}));
}

// The expected points are ScoreWord's score on an empty board plus the 50 bonus for placing all
// seven tiles.
TEST(MoveRules, SevenTilesEarnTheBonus) {
  const std::vector<Move> moves = Moves({"RETAINS"}, {}, "RETAINS");
  ASSERT_FALSE(moves.empty());
  const Move& best = moves.front();
  EXPECT_EQ(best.tile_count, 7);
  EXPECT_EQ(best.points, ScoreWord({}, best.Start(), best.Word(), best.Along()) + 50);
  // Six tiles of a seven-letter rack: no bonus.
  const std::vector<Move> six = Moves({"RETAIN"}, {}, "RETAINS");
  ASSERT_FALSE(six.empty());
  EXPECT_EQ(six.front().points,
            ScoreWord({}, six.front().Start(), six.front().Word(), six.front().Along()));
}

// With an A both left of and above the centre, the lone T makes AT across and AT down. It is still
// listed once, as across from 6,7, scoring both words for 4. Moves whose first tile is not at 7,7
// are erased, leaving only the T's placements.
TEST(MoveRules, ALoneTileIsListedOnce) {
  // The T on the centre square, with an A before it across, above it, or both.
  struct Case {
    const char* name;
    std::vector<std::pair<Cell, std::string>> tiles;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"words both ways: across", {{{6, 7}, "A"}, {{7, 6}, "A"}}, {"AT 4 6,7 across"}},
      {"only a down word", {{{7, 6}, "A"}}, {"AT 2 7,6 down"}},
      {"only an across word", {{{6, 7}, "A"}}, {"AT 2 6,7 across"}},
  };
  for (const Case& c : cases) {
    BoardModel board;
    for (const auto& [cell, text] : c.tiles) board.SetCell(cell.column, cell.row, text);
    std::vector<Move> at_centre = Moves({"AT"}, board, "T");
    std::erase_if(at_centre,
                  [](const Move& m) { return m.tiles[0].column != 7 || m.tiles[0].row != 7; });
    EXPECT_EQ(Listed(at_centre), c.listed) << c.name;
  }
}

// A lower-case q on the board is a blank already played, so QI scores only the I's 1 point, across
// and down from 7,7.
TEST(MoveRules, BoardBlanksScoreNothing) {
  BoardModel board;
  board.SetCell(7, 7, "q");
  EXPECT_EQ(Listed(Moves({"QI"}, board, "I")),
            (std::vector<std::string>{"qI 1 7,7 across", "qI 1 7,7 down"}));
}

// No move exists when no word fits the rack or the word graph is empty, and asking for zero top
// moves gives none even where moves exist.
TEST(MoveRules, NothingToPlay) {
  EXPECT_TRUE(Moves({"AT"}, {}, "Q").empty());
  EXPECT_TRUE(FindMoves(WordGraph(), BoardTiles(), *ReadRack("AT")).empty());
  EXPECT_TRUE(FindTopMoves(WordGraph::Build({"AT"}), BoardTiles(), *ReadRack("AT"), 0).empty());
}

// The leave removes one rack tile for each placed tile. An upper-case letter takes the first
// matching rack letter and a lower-case one takes the blank; the remaining tiles keep their rack
// order.
TEST(MoveRules, LeaveKeepsRackOrder) {
  struct Case {
    std::string rack;
    std::vector<char> placed;
    std::string leave;
  };
  const Case cases[] = {
      {"AEINRST", {'S', 'E'}, "AINRT"},
      {"EAE", {'E'}, "AE"},  // the first E goes
      {"E#E", {'e'}, "EE"},  // a lower-case letter came from the blank
      {"E#E", {'E', 'e'}, "E"},
      {"AB", {'A', 'B'}, ""},
  };
  for (const Case& c : cases) {
    Move move;
    // The move holds only its placed letters; its word, place and points stay at their defaults.
    for (char letter : c.placed) move.tiles[move.tile_count++].letter = letter;
    EXPECT_EQ(MoveLeave(move, c.rack), c.leave) << c.rack;
  }
}

}  // namespace
}  // namespace gw
