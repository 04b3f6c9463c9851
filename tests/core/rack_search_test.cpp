#include "core/rack_search.h"

#include <gtest/gtest.h>

#include "core/dictionary.h"

namespace gw {
namespace {

struct FitCase {
  const char* rack;
  const char* word;
  int mode;
  int limit;
  bool fits;
};

TEST(RackSearch, WordFitsRack) {
  const FitCase cases[] = {
      // Out of the rack.
      {"AEINRST", "STAIN", kOutOfRack, kRackLengthLimit, true},
      {"AEINRST", "RETAINS", kOutOfRack, kRackLengthLimit, true},
      {"AEINRST", "STAINS", kOutOfRack, kRackLengthLimit, false},  // one S only
      {"AB", "ABA", kOutOfRack, kRackLengthLimit, false},          // longer than the rack
      {"CAT ", "CAT", kOutOfRack, kRackLengthLimit, true},  // a trailing space is an unused tile
      {"CAT ", "CATS", kOutOfRack, kRackLengthLimit, false},
      {"", "A", kOutOfRack, kRackLengthLimit, false},
      // Blanks stand for letters the rack lacks and for copies it has used up.
      {"A#", "AB", kOutOfRack, kRackLengthLimit, true},
      {"A#", "AA", kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "RETAINS", kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "SIRENS", kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "SEINERS", kOutOfRack, kRackLengthLimit, false},  // needs two blanks
      {"##", "QI", kOutOfRack, kRackLengthLimit, true},
      {"#", "QI", kOutOfRack, kRackLengthLimit, false},
      {"RETIN##", "ENTERING", kOutOfRack, kRackLengthLimit, false},  // eight letters, seven tiles
      {"RETIN##", "TEENIER", kOutOfRack, kRackLengthLimit, true},
      // Characters compare exactly: lower-case rack letters match nothing.
      {"ab", "AB", kOutOfRack, kRackLengthLimit, false},
      {"ab#", "A", kOutOfRack, kRackLengthLimit, true},
      {"a#", "AB", kOutOfRack, kRackLengthLimit, false},
      {"A", "a", kOutOfRack, kRackLengthLimit, false},
      // All letters: extra word letters are free, missing rack letters are not.
      {"AB", "CAB", kAllLetters, kRackLengthLimit, true},
      {"AB", "BEAD", kAllLetters, kRackLengthLimit, true},
      {"AB", "ACE", kAllLetters, kRackLengthLimit, false},
      {"AAB", "ABC", kAllLetters, kRackLengthLimit, false},
      {"AAB", "BANANA", kAllLetters, kRackLengthLimit, true},
      {"AB#", "CAB", kAllLetters, kRackLengthLimit, true},
      {"AD#", "CAB", kAllLetters, kRackLengthLimit, false},  // a blank uses up itself
      {"AA#", "CAB", kAllLetters, kRackLengthLimit, false},  // nor tops up a held letter
      {"ab", "CAB", kAllLetters, kRackLengthLimit, false},
      {"", "CAB", kAllLetters, kRackLengthLimit, true},
      // Length rules.
      {"CATS#", "CATS", kAtLeastLimit, 4, true},
      {"CATS#", "CAT", kAtLeastLimit, 4, false},
      {"CATS#", "CHATS", kAtLeastLimit, 4, true},
      {"CATS#", "CAT", kAtMostLimit, 3, true},
      {"CATS#", "CATS", kAtMostLimit, 3, false},
      {"CATS#", "SCAT", kExactlyLimit, 4, true},
      {"CATS#", "CAT", kExactlyLimit, 4, false},
      {"CATS#", "CHATS", kExactlyLimit, 5, true},
      {"CATS", "CHATS", kExactlyLimit, 5, false},
      {"CATS", "CAT", 5, kRackLengthLimit, false},  // unknown mode
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(WordFitsRack(c.word, c.rack, c.limit, c.mode), c.fits)
        << c.rack << " / " << c.word << " mode " << c.mode;
}

TEST(RackSearch, OneTestServesManyWords) {
  // Each word must leave the working counts as it found them.
  const char* racks[] = {"AEINRS#", "AB#", "AAB"};
  const char* words[] = {"SIRENS", "AA", "SEINERS", "CAB", "BANANA", "ABC", "ARISEN", "Q", "BAA"};
  for (int mode : {kOutOfRack, kAllLetters}) {
    for (const char* rack : racks) {
      RackTest test(rack, kRackLengthLimit, mode);
      for (int round = 0; round < 2; ++round)
        for (const char* word : words) {
          const bool fits = test.Fits(word);
          EXPECT_EQ(fits, WordFitsRack(word, rack, kRackLengthLimit, mode))
              << rack << " / " << word;
          if (fits) test.Listed(word);
        }
    }
  }
}

TEST(RackSearch, BlankLettersAreListedInLowerCase) {
  const struct {
    const char* rack;
    int mode;
    const char* word;
    const char* listed;
  } cases[] = {
      {"A#", kOutOfRack, "AA", "Aa"},     {"A#", kOutOfRack, "AB", "Ab"},
      {"AB#", kOutOfRack, "ABA", "ABa"},  // the rack's own copy goes to the first A
      {"AA#", kOutOfRack, "BAA", "bAA"},  {"AEINRS#", kOutOfRack, "SIRENS", "SIRENs"},
      {"##", kOutOfRack, "QI", "qi"},     {"CATS#", kExactlyLimit, "CHATS", "ChATS"},
      {"AB#", kAllLetters, "CAB", "CAB"},  // words holding the rack are listed as they are
  };
  for (const auto& c : cases) {
    RackTest test(c.rack, 5, c.mode);
    ASSERT_TRUE(test.Fits(c.word)) << c.rack << " / " << c.word;
    EXPECT_EQ(test.Listed(c.word), c.listed) << c.rack << " / " << c.word;
  }
}

const Dictionary kSmall = Dictionary::FromBytes("AA\nAB\nABA\nBA\nCAB\nBEAD\nQI\nZA\n");

TEST(RackSearch, CollectRackWordsInDictionaryOrder) {
  const struct {
    const char* rack;
    int mode;
    std::vector<std::string> found;
  } cases[] = {
      {"AB", kOutOfRack, {"AB", "BA"}},
      {"A#", kOutOfRack, {"Aa", "Ab", "bA", "zA"}},
      {"AB#", kOutOfRack, {"Aa", "AB", "ABa", "BA", "cAB", "zA"}},  // QI needs two blanks
      {"AB", kAllLetters, {"AB", "ABA", "BA", "CAB", "BEAD"}},
      {"XY", kOutOfRack, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CollectRackWords(kSmall.Text(), c.rack, kRackLengthLimit, c.mode), c.found) << c.rack;
}

TEST(RackSearch, WholeRunRowsAndStatus) {
  const std::optional<RackSearchResult> result = RackSearch(kSmall.Text(), "AB#", kOutOfRack);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, "Found: 6 words...");
  // Scored by letter values; the three-letter words use the whole rack text.
  EXPECT_EQ(result->rows, (std::vector<ResultRow>{{"Aa", 1, 2, kWord},
                                                  {"AB", 4, 2, kWord},
                                                  {"ABa", 4, 3, kWholeRack},
                                                  {"BA", 4, 2, kWord},
                                                  {"cAB", 4, 3, kWholeRack},
                                                  {"zA", 1, 2, kWord}}));
}

TEST(RackSearch, WholeRunEdges) {
  // A trailing space makes the rack text one longer, so no word uses all of it.
  const std::optional<RackSearchResult> spaced = RackSearch(kSmall.Text(), "AB# ", kOutOfRack);
  ASSERT_TRUE(spaced);
  for (const ResultRow& row : spaced->rows) EXPECT_EQ(row.image, kWord) << row.word;
  EXPECT_EQ(spaced->rows.size(), 6u);

  const std::optional<RackSearchResult> none = RackSearch(kSmall.Text(), "XY", kOutOfRack);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->rows.empty());
  EXPECT_EQ(none->status, "Found: 0 words...");

  // A rack of nothing but spaces: the search does nothing at all.
  for (const char* rack : {"", "   ", "\t "})
    EXPECT_FALSE(RackSearch(kSmall.Text(), rack, kOutOfRack)) << rack;
}

}  // namespace
}  // namespace gw
