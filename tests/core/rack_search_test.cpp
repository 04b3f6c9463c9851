#include "core/rack_search.h"

#include <gtest/gtest.h>

#include "core/dictionary.h"

namespace gw {
namespace {

struct FitCase {
  const char* rack;
  const char* word;
  RackMode mode;
  int limit;
  bool fits;
};

TEST(RackSearch, WordFitsRack) {
  const FitCase cases[] = {
      // Out of the rack.
      {"AEINRST", "STAIN", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"AEINRST", "RETAINS", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"AEINRST", "STAINS", RackMode::kOutOfRack, kRackLengthLimit, false},  // one S only
      {"AB", "ABA", RackMode::kOutOfRack, kRackLengthLimit, false},          // longer than the rack
      {"CAT ", "CAT", RackMode::kOutOfRack, kRackLengthLimit,
       true},  // a trailing space is an unused tile
      {"CAT ", "CATS", RackMode::kOutOfRack, kRackLengthLimit, false},
      {"", "A", RackMode::kOutOfRack, kRackLengthLimit, false},
      // Blanks stand for letters the rack lacks and for copies it has used up.
      {"A#", "AB", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"A#", "AA", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "RETAINS", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "SIRENS", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"AEINRS#", "SEINERS", RackMode::kOutOfRack, kRackLengthLimit, false},  // needs two blanks
      {"##", "QI", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"#", "QI", RackMode::kOutOfRack, kRackLengthLimit, false},
      {"RETIN##", "ENTERING", RackMode::kOutOfRack, kRackLengthLimit,
       false},  // eight letters, seven tiles
      {"RETIN##", "TEENIER", RackMode::kOutOfRack, kRackLengthLimit, true},
      // Characters compare exactly: lower-case rack letters match nothing.
      {"ab", "AB", RackMode::kOutOfRack, kRackLengthLimit, false},
      {"ab#", "A", RackMode::kOutOfRack, kRackLengthLimit, true},
      {"a#", "AB", RackMode::kOutOfRack, kRackLengthLimit, false},
      {"A", "a", RackMode::kOutOfRack, kRackLengthLimit, false},
      // All letters: extra word letters are free, missing rack letters are not.
      {"AB", "CAB", RackMode::kAllLetters, kRackLengthLimit, true},
      {"AB", "BEAD", RackMode::kAllLetters, kRackLengthLimit, true},
      {"AB", "ACE", RackMode::kAllLetters, kRackLengthLimit, false},
      {"AAB", "ABC", RackMode::kAllLetters, kRackLengthLimit, false},
      {"AAB", "BANANA", RackMode::kAllLetters, kRackLengthLimit, true},
      {"AB#", "CAB", RackMode::kAllLetters, kRackLengthLimit, true},
      {"AD#", "CAB", RackMode::kAllLetters, kRackLengthLimit, false},  // a blank uses up itself
      {"AA#", "CAB", RackMode::kAllLetters, kRackLengthLimit, false},  // nor tops up a held letter
      {"ab", "CAB", RackMode::kAllLetters, kRackLengthLimit, false},
      {"", "CAB", RackMode::kAllLetters, kRackLengthLimit, true},
      // Length rules.
      {"CATS#", "CATS", RackMode::kAtLeastLimit, 4, true},
      {"CATS#", "CAT", RackMode::kAtLeastLimit, 4, false},
      {"CATS#", "CHATS", RackMode::kAtLeastLimit, 4, true},
      {"CATS#", "CAT", RackMode::kAtMostLimit, 3, true},
      {"CATS#", "CATS", RackMode::kAtMostLimit, 3, false},
      {"CATS#", "SCAT", RackMode::kExactlyLimit, 4, true},
      {"CATS#", "CAT", RackMode::kExactlyLimit, 4, false},
      {"CATS#", "CHATS", RackMode::kExactlyLimit, 5, true},
      {"CATS", "CHATS", RackMode::kExactlyLimit, 5, false},
      {"CATS", "CAT", static_cast<RackMode>(5), kRackLengthLimit, false},  // unknown mode
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(WordFitsRack(c.word, c.rack, c.limit, c.mode), c.fits)
        << c.rack << " / " << c.word << " mode " << static_cast<int>(c.mode);
}

TEST(RackSearch, OneTestServesManyWords) {
  // Each word must leave the working counts as it found them.
  const char* racks[] = {"AEINRS#", "AB#", "AAB"};
  const char* words[] = {"SIRENS", "AA", "SEINERS", "CAB", "BANANA", "ABC", "ARISEN", "Q", "BAA"};
  for (RackMode mode : {RackMode::kOutOfRack, RackMode::kAllLetters}) {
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
    RackMode mode;
    const char* word;
    const char* listed;
  } cases[] = {
      {"A#", RackMode::kOutOfRack, "AA", "Aa"},
      {"A#", RackMode::kOutOfRack, "AB", "Ab"},
      {"AB#", RackMode::kOutOfRack, "ABA", "ABa"},  // the rack's own copy goes to the first A
      {"AA#", RackMode::kOutOfRack, "BAA", "bAA"},
      {"AEINRS#", RackMode::kOutOfRack, "SIRENS", "SIRENs"},
      {"##", RackMode::kOutOfRack, "QI", "qi"},
      {"CATS#", RackMode::kExactlyLimit, "CHATS", "ChATS"},
      {"AB#", RackMode::kAllLetters, "CAB", "CAB"},  // words holding the rack are listed as they
                                                     // are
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
    RackMode mode;
    std::vector<std::string> found;
  } cases[] = {
      {"AB", RackMode::kOutOfRack, {"AB", "BA"}},
      {"A#", RackMode::kOutOfRack, {"Aa", "Ab", "bA", "zA"}},
      {"AB#", RackMode::kOutOfRack, {"Aa", "AB", "ABa", "BA", "cAB", "zA"}},  // QI needs two blanks
      {"AB", RackMode::kAllLetters, {"AB", "ABA", "BA", "CAB", "BEAD"}},
      {"XY", RackMode::kOutOfRack, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CollectRackWords(kSmall.Text(), c.rack, kRackLengthLimit, c.mode), c.found) << c.rack;
}

TEST(RackSearch, WholeRunRowsAndStatus) {
  const std::optional<RackSearchResult> result =
      RackSearch(kSmall.Text(), "AB#", RackMode::kOutOfRack);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, "Found: 6 words...");
  // Scored by letter values; the three-letter words use the whole rack text.
  EXPECT_EQ(result->rows, (std::vector<ResultRow>{{"Aa", 1, 2, RowImage::kWord},
                                                  {"AB", 4, 2, RowImage::kWord},
                                                  {"ABa", 4, 3, RowImage::kWholeRack},
                                                  {"BA", 4, 2, RowImage::kWord},
                                                  {"cAB", 4, 3, RowImage::kWholeRack},
                                                  {"zA", 1, 2, RowImage::kWord}}));
}

TEST(RackSearch, WholeRunEdges) {
  // A trailing space makes the rack text one longer, so no word uses all of it.
  const std::optional<RackSearchResult> spaced =
      RackSearch(kSmall.Text(), "AB# ", RackMode::kOutOfRack);
  ASSERT_TRUE(spaced);
  for (const ResultRow& row : spaced->rows) EXPECT_EQ(row.image, RowImage::kWord) << row.word;
  EXPECT_EQ(spaced->rows.size(), 6u);

  const std::optional<RackSearchResult> none =
      RackSearch(kSmall.Text(), "XY", RackMode::kOutOfRack);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->rows.empty());
  EXPECT_EQ(none->status, "Found: 0 words...");

  // A rack of nothing but spaces: the search does nothing at all.
  for (const char* rack : {"", "   ", "\t "})
    EXPECT_FALSE(RackSearch(kSmall.Text(), rack, RackMode::kOutOfRack)) << rack;
}

}  // namespace
}  // namespace gw
