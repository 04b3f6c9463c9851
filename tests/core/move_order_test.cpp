// The list order of found moves: points descending, then the start's row and
// column, across before down, then the word by byte value.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/move.h"
#include "tests/core/made_move.h"

namespace gw {
namespace {

using testing::MakeMove;

std::vector<std::string> Described(const std::vector<Move>& moves) {
  std::vector<std::string> out;
  for (const Move& m : moves)
    out.push_back(std::string(m.Word()) + " " + std::to_string(m.points) + " " +
                  std::to_string(m.column) + "," + std::to_string(m.row) + (m.down ? "v" : ">"));
  return out;
}

// Already in the list order; each neighbour pair differs at one level.
const std::vector<Move> kOrdered = {
    MakeMove("ZAX", 40, 9, 9, true),
    MakeMove("AT", 12, 14, 0, false),       // more points first, wherever it starts
    MakeMove("AT", 12, 0, 1, false),        // then the lower row
    MakeMove("AT", 12, 1, 1, false),        // then the lower column
    MakeMove("AT", 12, 1, 1, true),         // then across before down
    MakeMove("ATE", 12, 1, 1, true),        // then the word: a prefix first
    MakeMove("ATs", 12, 1, 1, true),        // upper case before lower case
    MakeMove("RETAINERS", 12, 1, 1, true),  // words agreeing in their first
    MakeMove("RETAINERs", 12, 1, 1, true),  // eight letters
    MakeMove("RETAINING", 12, 1, 1, true),
    MakeMove("aTE", 12, 1, 1, true),  // a blank's letter after every upper-case one
    MakeMove("QI", 0, 0, 0, false),
};

TEST(SortMoves, PutsAnyOrderIntoTheListOrder) {
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    std::vector<Move> moves = kOrdered;
    std::shuffle(moves.begin(), moves.end(), random);
    SortMoves(moves);
    EXPECT_EQ(Described(moves), Described(kOrdered)) << "round " << round;
  }
}

TEST(SortMoves, AgreesWithMoveBefore) {
  for (std::size_t i = 0; i + 1 < kOrdered.size(); ++i) {
    EXPECT_TRUE(MoveBefore(kOrdered[i], kOrdered[i + 1])) << i;
    EXPECT_FALSE(MoveBefore(kOrdered[i + 1], kOrdered[i])) << i;
  }
}

TEST(SortMoves, PointsFarApartOrOffTheBoardStillSort) {
  const struct {
    const char* name;
    Move extra;
  } cases[] = {
      {"a huge score", MakeMove("HUGE", 1 << 20, 3, 3, false)},
      {"a negative score", MakeMove("LOW", -(1 << 20), 3, 3, false)},
      {"a column past the edge", MakeMove("FAR", 12, 200, 1, true)},
  };
  for (const auto& c : cases) {
    std::vector<Move> expected = kOrdered;
    expected.push_back(c.extra);
    std::stable_sort(expected.begin(), expected.end(), MoveBefore);
    std::vector<Move> moves = expected;
    std::reverse(moves.begin(), moves.end());
    SortMoves(moves);
    EXPECT_EQ(Described(moves), Described(expected)) << c.name;
  }
}

TEST(SortMoves, NoneOrOne) {
  std::vector<Move> none;
  SortMoves(none);
  EXPECT_TRUE(none.empty());
  std::vector<Move> one = {MakeMove("AT", 2, 7, 7, false)};
  SortMoves(one);
  EXPECT_EQ(Described(one), std::vector<std::string>{"AT 2 7,7>"});
}

}  // namespace
}  // namespace gw
