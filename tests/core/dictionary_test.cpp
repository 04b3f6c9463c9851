/*
 * Checks Dictionary: lines are split at any line end and kept unchanged, and Text joins them with
 * CR LF. Walk yields whitespace-separated tokens in which a double quote runs on across spaces and
 * lines, and LookupWord matches whole lines ignoring case. The tests also cover loading the
 * shipped lists and the file helpers. Walking can be stopped through a PumpPacer whose EventPump
 * asks to stop.
 */
#include "core/dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

using Lines = std::vector<std::string>;

TEST(Dictionary, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // CR, LF and CR LF each end a line, so CR CR LF ends "CAT" and then an empty line. A trailing
  // line end adds no empty entry.
  const Case cases[] = {
      {"CAT\r\nDOG\r\n", {"CAT", "DOG"}},
      {"CAT\nDOG\n", {"CAT", "DOG"}},
      {"CAT\rDOG\r", {"CAT", "DOG"}},
      {"CAT\r\r\nDOG", {"CAT", "", "DOG"}},  // CR CR LF: an extra empty entry
      {"CAT\n\nDOG", {"CAT", "", "DOG"}},
      {"CAT", {"CAT"}},
      {"", {}},
      {std::string("CAT\nD\0OG\nEMU", 12), {"CAT", "D"}},  // a NUL ends the text
      {"cat\n  two words \n", {"cat", "  two words "}},    // nothing normalised
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(Dictionary, TextIsEveryEntryFollowedByCrLf) {
  const Dictionary dict = Dictionary::FromBytes("CAT\n\nDOG");
  EXPECT_EQ(dict.List(), (Lines{"CAT", "", "DOG"}));
  // Every entry, the empty one and the last included, is followed by CR LF.
  EXPECT_EQ(dict.Text(), "CAT\r\n\r\nDOG\r\n");
}

std::vector<std::string> WalkAll(const Dictionary& dict) {
  std::vector<std::string> words;
  dict.Walk([&](std::string_view word) { words.emplace_back(word); });
  return words;
}

TEST(Dictionary, WalkYieldsTheTokensOfOddDictionaries) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines words;
  };
  // In the quote case the token spans the CR LF that Text put there, not the file's own LF.
  const Case cases[] = {
      {"plain", "AA\r\nAB\r\n", {"AA", "AB"}},
      {"CR only", "AA\rAB", {"AA", "AB"}},
      {"CR CR LF", "AA\r\r\nAB", {"AA", "AB"}},
      {"blank lines and spaces", "\n  \nAA\n\n", {"AA"}},
      {"two words on a line", "CAT DOG\nEMU", {"CAT", "DOG", "EMU"}},
      {"lower case kept", "cat\n", {"cat"}},
      {"tab is part of a word", "A\tB\n", {"A\tB"}},
      {"double quote runs on", "A\"B\nC D\"E F\nG", {"A\"B\r\nC D\"E", "F", "G"}},
      {"empty file", "", {}},
      {"NUL in the middle", std::string("AA\nA\0B\nCC", 9), {"AA", "A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WalkAll(Dictionary::FromBytes(c.bytes)), c.words) << c.name;
}

TEST(Dictionary, LookupWord) {
  // Entries are whole lines, so the line "TWO WORDS" matches only as a whole.
  const Dictionary dict = Dictionary::FromBytes("AA\nCAT\ndog\nTWO WORDS\n\"Q\n");
  struct Case {
    const char* word;
    bool found;
  };
  const Case cases[] = {
      {"AA", true},                     // the first entry is a word like any other
      {"CAT", true},    {"cat", true},  // upper-cased, then compared ignoring case
      {"DOG", true},                    // a lower-case line is found
      {"  CAT", false},                 // nothing is trimmed
      {"CAT ", false},  {"TWO", false}, {"WORDS", false}, {"TWO WORDS", true},
      {"\"Q", true},    {"CA", false},  {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dict.LookupWord(c.word), c.found) << c.word;
}

TEST(Dictionary, EmptyDictionaryFindsNothing) {
  const Dictionary dict = Dictionary::FromBytes("\n\n");
  EXPECT_FALSE(dict.LookupWord("A"));
  EXPECT_TRUE(WalkAll(dict).empty());
}

TEST(Dictionary, LoadFailsForAMissingFileOrAFolder) {
  EXPECT_FALSE(Dictionary::Load("/nonexistent/folder/twx.txt").has_value());
  EXPECT_FALSE(Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data").has_value());
}

TEST(Dictionary, ReadFileUpToStopsAtTheCount) {
  const std::string path = GRIDWRIGHT_SOURCE_DIR "/data/twx.txt";
  const std::optional<std::string> whole = ReadWholeFile(path);
  ASSERT_TRUE(whole.has_value());
  const struct {
    size_t count;
    size_t expected;
  } cases[] = {{0, 0}, {5, 5}, {70000, 70000}, {whole->size() + 10, whole->size()}};
  for (const auto& c : cases) {
    const std::optional<std::string> head = ReadFileUpTo(path, c.count);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(*head, whole->substr(0, c.expected)) << c.count;
  }
}

TEST(Dictionary, LoadsTheShippedLists) {
  const struct {
    const char* file;
    size_t words;
    bool has_sj;  // a two-letter entry no game list holds
  } cases[] = {
      // 172,822 line ends: the last word of ENABLE has none.
      {"twx.txt", 172823u, false},
      {"broad.txt", 270658u, true},
  };
  for (const auto& c : cases) {
    const std::optional<Dictionary> dict =
        Dictionary::Load(std::string(GRIDWRIGHT_SOURCE_DIR "/data/") + c.file);
    ASSERT_TRUE(dict.has_value()) << c.file;
    EXPECT_EQ(dict->List().size(), c.words) << c.file;
    EXPECT_TRUE(dict->LookupWord("aa")) << c.file;
    EXPECT_TRUE(dict->LookupWord("QUIZ")) << c.file;
    EXPECT_TRUE(dict->LookupWord("QI")) << c.file;
    EXPECT_EQ(dict->LookupWord("SJ"), c.has_sj) << c.file;
  }
}

class CountingPump : public EventPump {
 public:
  explicit CountingPump(int stop_after) : stop_after_(stop_after) {}
  // With stop_after 1, the first call already returns false.
  bool RunPending() override { return ++runs_ < stop_after_; }
  int runs_ = 0;

 private:
  int stop_after_;
};

TEST(Dictionary, WalkStopsWhenThePumpAsks) {
  std::string bytes;
  for (int i = 0; i < 2000; ++i) bytes += "WORD\n";
  const Dictionary dict = Dictionary::FromBytes(bytes);
  CountingPump pump(1);
  PumpPacer pacer(&pump, std::chrono::microseconds(0));  // every 256th word asks the pump
  size_t seen = 0;
  // The first check comes after 256 words; the pump asks to stop there, so the walk returns false
  // having seen exactly 256.
  EXPECT_FALSE(WalkTokens(
      dict.Text(), [&](std::string_view) { ++seen; }, pacer));
  EXPECT_EQ(pump.runs_, 1);
  EXPECT_EQ(seen, 256u);
}

TEST(Dictionary, WalkWithoutPumpRunsToTheEnd) {
  const Dictionary dict = Dictionary::FromBytes("A\nB\n");
  size_t seen = 0;
  // With no pump, Walk returns true after the last token.
  EXPECT_TRUE(dict.Walk([&](std::string_view) { ++seen; }));
  EXPECT_EQ(seen, 2u);
}

}  // namespace
}  // namespace gw
