/*
 * Checks tile values and word scores: premium squares count only where the cell is empty,
 * lower-case letters score nothing, a word with no position scores face value and one with an
 * unknown direction scores 0; WordRows builds result rows from these scores.
 */
#include "core/scoring.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(Scoring, LetterValue) {
  EXPECT_EQ(LetterValue('A'), 1);
  EXPECT_EQ(LetterValue('Q'), 10);
  EXPECT_EQ(LetterValue('Z'), 10);
  EXPECT_EQ(LetterValue('K'), 5);
  EXPECT_EQ(LetterValue('a'), 0);
  EXPECT_EQ(LetterValue('#'), 0);
  EXPECT_EQ(LetterValue('\xC1'), 0);
}

// Cells are given as (column, row) pairs while the struct holds row before column; the loop passes
// {column, row} to ScoreWord.
struct ScoreCase {
  const char* name;
  std::vector<std::pair<std::pair<int, int>, std::string>> cells;  // (column, row) -> text
  int row, column;
  std::string word;
  Direction direction;
  int expected;
};

TEST(Scoring, ScoreWord) {
  // From the corner CAT is 3 + 1 + 1 = 5 tripled to 15; with the corner already filled its premium
  // is gone and 5 remains. Eight A's make 8 plus 1 from one doubled letter, times 9 for two triple
  // words, and times 3 once one of them is covered.
  const ScoreCase cases[] = {
      {"CAT on the corner", {}, 0, 0, "CAT", Direction::kAcross, 15},
      {"corner already taken", {{{0, 0}, "C"}}, 0, 0, "CAT", Direction::kAcross, 5},
      {"DOG down on a double letter", {}, 0, 3, "DOG", Direction::kDown, 7},
      {"two triple words", {}, 0, 0, "AAAAAAAA", Direction::kAcross, 9 * (8 + 1)},
      {"one triple word taken", {{{7, 0}, "H"}}, 0, 0, "AAAAAAAA", Direction::kAcross, 3 * (8 + 1)},
      {"two double words and two triple letters",
       {},
       1,
       1,
       "AAAAAAAAAAAAA",
       Direction::kAcross,
       4 * (13 + 4)},
      {"a spaces-only cell is empty", {{{0, 0}, "  "}}, 0, 0, "CAT", Direction::kAcross, 15},
      {"lower case scores nothing", {}, 0, 0, "cat", Direction::kAcross, 0},
      {"blank in a premium", {}, 0, 0, "cAT", Direction::kAcross, 6},
      {"no position", {{{0, 0}, "Z"}}, 5, 5, "QUIZ", Direction::kNoPosition, 22},
      {"unknown direction", {}, 0, 0, "QUIZ", static_cast<Direction>(3), 0},
      {"empty word", {}, 0, 0, "", Direction::kAcross, 0},
      {"centre scores plain", {}, 7, 7, "A", Direction::kAcross, 1},
      {"value from the word, not the cell", {{{0, 0}, "Q"}}, 0, 0, "A", Direction::kAcross, 1},
      {"past the edge counts face value", {}, 4, 13, "ZZZ", Direction::kAcross, 30},
  };
  for (const ScoreCase& c : cases) {
    BoardModel board;
    for (const auto& [cell, text] : c.cells) board.SetCell(cell.first, cell.second, text);
    EXPECT_EQ(ScoreWord(board, {c.column, c.row}, c.word, c.direction), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace gw

#include "core/word_rows.h"

namespace gw {
namespace {

TEST(WordRows, ImagesPointsAndLengths) {
  const BoardModel board;
  // With no position points are face values (C 3, A 1, T 1 gives 5; the lower-case c gives 2), and
  // the word as long as the last argument, 4, is marked as using the whole rack.
  const std::vector<ResultRow> rows =
      WordRows({"CAT", "CATS", "cAT"}, board, {0, 0}, Direction::kNoPosition, 4);
  EXPECT_EQ(rows, (std::vector<ResultRow>{{"CAT", 5, 3, RowImage::kWord},
                                          {"CATS", 6, 4, RowImage::kWholeRack},
                                          {"cAT", 2, 3, RowImage::kWord}}));
  // Laid on the board from the corner, premiums count.
  EXPECT_EQ(WordRows({"CAT"}, board, {0, 0}, Direction::kAcross, 0).front().points, 15);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// Reads every value from A to Z, then checks '@' and '[' on either side of that range, and
// lower-case z.
TEST(Scoring, LetterValueTable) {
  // Every tile value, A to Z; their neighbours in the character set are worth nothing.
  const int values[26] = {1, 3, 3, 2,  1, 4, 2, 4, 1, 8, 5, 1, 3,
                          1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(LetterValue(static_cast<char>('A' + i)), values[i]) << char('A' + i);
  EXPECT_EQ(LetterValue('@'), 0);
  EXPECT_EQ(LetterValue('['), 0);
  EXPECT_EQ(LetterValue('z'), 0);
}

}  // namespace
}  // namespace gw
