#include "core/pattern_fit.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(PatternFit, WordFitsPattern) {
  struct Case {
    std::string word, rack, pattern;
    bool fits;
    std::string marked;  // the word afterwards
  };
  const Case cases[] = {
      {"CAT", "CAB", "??T", true, "CAT"},
      {"BAT", "CAB", "??T", true, "BAT"},
      {"TAT", "CAB", "??T", false, "TAT"},
      // A blank's letter is marked, also when the rack holds other copies of it.
      {"CAT", "C#", "??T", true, "CaT"},
      {"CAT", "CA", "??T", true, "CAT"},
      {"EEL", "E#", "??L", true, "EeL"},
      {"EEL", "#E", "??L", true, "EeL"},
      {"CAT", "##", "??T", true, "caT"},
      {"ABBA", "AB#", "????", false, "ABBA"},
      {"ABBA", "AB##", "????", true, "ABba"},
      {"CAT", "", "??T", false, "CAT"},
      // A filled segment needs nothing from the rack.
      {"CAT", "", "CAT", true, "CAT"},
      {"CAT", "CAT", "CAT", true, "CAT"},
      {"CATS", "CATS", "??T", false, "CATS"},
      {"CA", "CA", "??T", false, "CA"},
      {"COT", "CO", "?AT", false, "COT"},
      // Letters compare exactly.
      {"CAT", "CA", "??t", false, "CAT"},
      {"CAT", "ca", "??T", false, "CAT"},
      // Wildcards other than "?" keep their meaning at the letter places.
      {"CAT", "A", "C@T", true, "CAT"},
      {"C1T", "", "C#T", true, "C1T"},
      {"CAT", "", "C#T", false, "CAT"},
      {"CAT", "A", "C?*", true, "CAT"},
      {"COT", "A", "C?*", false, "COT"},
      // A rack of many different letters.
      {"QUIZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "????", true, "QUIZ"},
      {"QUIZ", "ABCDEFGHIJKLMNOPQRSTUVWXY#", "????", true, "QUIz"},
      {"QUIZZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ#", "?????", true, "QUIZz"},
      {"QUIZZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "?????", false, "QUIZZ"},
      // Blanks far into a long segment are marked like the first ones.
      {"B" + std::string(69, 'A'), std::string(68, 'A') + "##", std::string(70, '?'), true,
       "b" + std::string(68, 'A') + "a"},
      {"B" + std::string(69, 'A'), std::string(68, 'A') + "#", std::string(70, '?'), false,
       "B" + std::string(69, 'A')},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(WordFitsPattern(word, c.rack, c.pattern), c.fits)
        << c.word << " " << c.rack << " " << c.pattern;
    EXPECT_EQ(word, c.marked) << c.word << " " << c.rack << " " << c.pattern;
  }
}

TEST(PatternFit, GivenPlaceIsNotSupplied) {
  const PatternFit fit("??T", "C");
  std::string word = "CAT";
  EXPECT_FALSE(fit.Supplies(word));
  EXPECT_TRUE(fit.Supplies(word, 1));
  EXPECT_EQ(word, "CAT");
}

}  // namespace
}  // namespace gw
