// The letter sets of long words, and the check the best-moves ceiling makes
// with them before it counts a seven-tile play on a span.
#include "core/anagram_index.h"

#include <gtest/gtest.h>

#include "core/move_bound.h"

namespace gw {
namespace {

const std::vector<std::string> kWords = {"RETAINS", "STEARINE", "ZEBRAS", "QUIZZES", "SEAT"};

TEST(AnagramIndex, HoldsTheLetterSetsOfWordsOfSevenLettersOrMore) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  struct Case {
    std::string letters;
    bool held;
  };
  const Case cases[] = {
      {"AEINRST", true},  {"NASTIER", true}, {"EINRST", false}, {"AEINRSTT", false},
      {"AEEINRST", true}, {"ZZEIQUS", true}, {"ABERSZ", false}, {"EATS", false},
      {"AEINRSS", false}, {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(index.Contains(CountLetters(c.letters)), c.held) << c.letters;
}

TEST(FullRackWords, TheRackAndTheBoardLettersMustSpellAWord) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  struct Case {
    std::string rack;
    std::string board_letters;
    bool possible;
  };
  const Case cases[] = {
      {"AEINRST", "", true},  {"AEINRST", "E", true}, {"AEINRST", "K", false},
      {"AEINRS#", "", true},  {"AEINRS#", "E", true}, {"AEINRS#", "Q", false},
      {"AEINR##", "Q", true},  // two blanks: not looked up
      {"EINRSTE", "A", true}, {"EINRSTE", "", false},
  };
  for (const Case& c : cases) {
    FullRackWords full_rack(index, *ReadRack(c.rack));
    // Asked twice: the remembered answer is the same.
    for (int time = 0; time < 2; ++time)
      EXPECT_EQ(full_rack.Possible(CountLetters(c.board_letters)), c.possible)
          << c.rack << " + " << c.board_letters;
  }
}

}  // namespace
}  // namespace gw
