// The letter sets of long words, and the check the best-moves ceiling makes
// with them before it counts a seven-tile play on a span.
#include "core/anagram_index.h"

#include <gtest/gtest.h>

#include "core/full_rack_words.h"

namespace gw {
namespace {

// RETAINS appears twice, and ZEBRAS and SEAT are shorter than seven letters. RETAINS, NASTIER and
// ANESTRI share the letters AEINRST.
const std::vector<std::string> kWords = {"RETAINS", "STEARINE", "ZEBRAS",  "QUIZZES",
                                         "SEAT",    "NASTIER",  "RETAINS", "ANESTRI"};

TEST(AnagramIndex, HoldsTheLetterSetsOfWordsOfSevenLettersOrMore) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  struct Case {
    std::string letters;
    bool held;
  };
  // Contains compares letter counts, so letter order does not matter but every count must match:
  // one letter extra (AEINRSTT) or swapped (AEINRSS) misses. ABERSZ misses because ZEBRAS has six
  // letters, and the empty set is never held.
  const Case cases[] = {
      {"AEINRST", true},  {"NASTIER", true}, {"EINRST", false}, {"AEINRSTT", false},
      {"AEEINRST", true}, {"ZZEIQUS", true}, {"ABERSZ", false}, {"EATS", false},
      {"AEINRSS", false}, {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(index.Contains(CountLetters(c.letters)), c.held) << c.letters;
}

TEST(AnagramIndex, ListsTheWordsOfALetterSetEachOnceInOrder) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  const struct {
    std::string letters;
    std::string words;
  } cases[] = {
      {"AEINRST", "ANESTRINASTIERRETAINS"},
      {"EEINARST", "STEARINE"},
      {"ABERSZ", ""},
      {"AEINRSS", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(index.Words(CountLetters(c.letters)), c.words) << c.letters;
}

TEST(FullRackWords, ListsEachWordWithTheLetterABlankSupplies) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  const struct {
    std::string rack;
    std::string board_letters;
    std::vector<std::string> words;  // word, then the blank's letter
  } cases[] = {
      {"AEINRST", "", {"ANESTRI", "NASTIER", "RETAINS"}},
      {"EINRSTE", "A", {"STEARINE"}},
      {"AEINRS#", "E", {"STEARINE T"}},
      {"AEIRST#", "", {"ANESTRI N", "NASTIER N", "RETAINS N"}},
      {"AEINR##", "", {}},  // two blanks: not looked up
      {"AEINRST", "K", {}},
  };
  for (const auto& c : cases) {
    FullRackWords full_rack(index, *ReadRack(c.rack));
    std::vector<std::string> words;
    // A negative blank means no blank was used; otherwise it counts letters from A.
    for (const FullRackWord& word : full_rack.Words(CountLetters(c.board_letters)))
      words.push_back(
          std::string(word.letters) +
          (word.blank < 0 ? "" : " " + std::string(1, static_cast<char>('A' + word.blank))));
    EXPECT_EQ(words, c.words) << c.rack << " + " << c.board_letters;
  }
}

TEST(FullRackWords, TheRackAndTheBoardLettersMustSpellAWord) {
  const AnagramIndex index = AnagramIndex::Build(kWords);
  struct Case {
    std::string rack;
    std::string board_letters;
    bool possible;
  };
  // With two blanks Possible answers true without a lookup, even beside a Q. EINRSTE alone lacks
  // the A that STEARINE needs.
  const Case cases[] = {
      {"AEINRST", "", true},  {"AEINRST", "E", true}, {"AEINRST", "K", false},
      {"AEINRS#", "", true},  {"AEINRS#", "E", true}, {"AEINRS#", "Q", false},
      {"AEINR##", "Q", true},  // two blanks: not looked up
      {"EINRSTE", "A", true}, {"EINRSTE", "", false},
  };
  for (const Case& c : cases) {
    // ReadRack's result is dereferenced, so every rack in these cases must be one it accepts.
    FullRackWords full_rack(index, *ReadRack(c.rack));
    // Asked twice: the remembered answer is the same.
    for (int time = 0; time < 2; ++time)
      EXPECT_EQ(full_rack.Possible(CountLetters(c.board_letters)), c.possible)
          << c.rack << " + " << c.board_letters;
  }
}

}  // namespace
}  // namespace gw
