/*
 * Checks the text scanning helpers, which count positions from 1 and give 0 for no match or a
 * refused start, and whose token and fetch calls move a cursor that falls to 0 once the text is
 * used up. NextToken and FindMasked are also checked against plain definitions on thousands of
 * seeded random inputs.
 */
#include "core/text_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace gw {
namespace {

struct FindCase {
  std::string text;
  char ch;
  int start;
  int expected;
};

TEST(TextScan, FindCharFrom) {
  // A start of 0, a negative start or one past the end finds nothing; the NUL case shows the text
  // is searched by its length, not up to a terminator.
  const FindCase cases[] = {
      {"ABCDEFG", 'G', 1, 7},  // a hit among the characters after a group of four
      {"ABCABC", 'C', 4, 6},  {"ABC", 'A', 1, 1},
      {"ABC", 'C', 0, 0},     {"ABC", 'C', 4, 0},
      {"", 'A', 1, 0},        {"ABC", 'Z', 1, 0},
      {"ABC", 'A', -1, 0},    {std::string("A\0B", 3), '\0', 1, 2},
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(FindCharFrom(c.text, c.ch, c.start), c.expected)
        << c.text << " " << c.ch << " " << c.start;
}

TEST(TextScan, CountCharFrom) {
  // Counts from the start to the end: "A#B#" from 3 sees only the last #, and "####" from 2 sees
  // three.
  const FindCase cases[] = {
      {"A#B#", '#', 1, 2}, {"A#B#", '#', 3, 1}, {"A#B#", '#', 5, 0},
      {"A#B#", '#', 0, 0}, {"", '#', 1, 0},     {"####", '#', 2, 3},
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(CountCharFrom(c.text, c.ch, c.start), c.expected) << c.text << " from " << c.start;
}

TEST(TextScan, DeleteAndPad) {
  struct Case {
    std::string text;
    int pos, count;
    std::string after;
    int result;
  };
  // Removes count characters at pos, pads with spaces to the old length and returns that length
  // less the removed characters: ABCDE at 2 for 1 gives ACDE plus a space, and 4. A count past the
  // end or a negative one removes to the end.
  const Case cases[] = {
      {"ABCDE", 2, 1, "ACDE ", 4}, {"ABCDE", 4, 10, "ABC  ", 3},
      {"ABCDE", 6, 1, "ABCDE", 5}, {"ABCDE", 2, 0, "ABCDE", 5},
      {"ABCDE", 0, 1, "ABCDE", 5}, {"ABCDE", 2, -1, "A    ", 1},
      {"ABCDE", 1, 5, "     ", 0}, {"", 1, 1, "", 0},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(DeleteAndPad(text, c.pos, c.count), c.result)
        << c.text << " " << c.pos << " " << c.count;
    EXPECT_EQ(text, c.after);
  }
}

TEST(TextScan, DeleteAndPadChangesOnlyTheCallersText) {
  const std::string original = "ABCDE";
  std::string copy = original;
  DeleteAndPad(copy, 1, 1);
  EXPECT_EQ(original, "ABCDE");
  EXPECT_EQ(copy, "BCDE ");
}

TEST(TextScan, FillFrom) {
  struct Case {
    std::string text;
    int pos;
    std::string after;
  };
  // Overwrites from pos to the end with the fill character; pos 0 or past the end leaves the text
  // as it was.
  const Case cases[] = {{"ABCDE", 3, "AB---"},
                        {"ABCDE", 6, "ABCDE"},
                        {"ABCDE", 0, "ABCDE"},
                        {"ABCDE", 1, "-----"},
                        {"", 1, ""}};
  for (const Case& c : cases) {
    std::string text = c.text;
    FillFrom(text, c.pos, '-');
    EXPECT_EQ(text, c.after) << c.text << " " << c.pos;
  }
}

TEST(TextScan, FindAnyCharFrom) {
  struct Case {
    std::string text, set;
    int start, expected;
  };
  // A set of 256 characters still works while one of 257 finds nothing, and an empty set finds
  // nothing.
  const Case cases[] = {
      {"AB\"C\"D E", "\"", 1, 5},  // the opening quote is never reported, the closing one is
      {"AB\"C D\" E", " ", 1, 8},  // a space inside quotes is passed over
      {"AB\"C D E", " ", 1, 0},    // an unpartnered quote hides the rest
      {"AB\"C D\" E", " ", 5, 5},  // characters before the start are not looked at
      {"ABC", "C", 1, 3},
      {"ABC", "", 1, 0},
      {"", "A", 1, 0},
      {"ABC", "A", 0, 0},
      {"ABC", "A", 4, 0},
      {"ABC", std::string(257, 'C'), 1, 0},
      {"ABC", std::string(256, 'C'), 1, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindAnyCharFrom(c.text, c.set, c.start), c.expected) << c.text << " from " << c.start;
}

// Newline, carriage return and space; a tab is not among them, so A\tB stays one token.
constexpr std::string_view kDelims = "\n\r ";

// Every token of text with the walk delimiters, and the cursor after each.
std::vector<std::pair<std::string, int>> Tokens(std::string_view text, std::string_view delims,
                                                int cursor) {
  std::vector<std::pair<std::string, int>> out;
  for (int i = 0; i < 8; ++i) {
    std::string token = NextToken(text, delims, cursor);
    out.emplace_back(token, cursor);
    if (token.empty()) break;
  }
  return out;
}

TEST(TextScan, NextToken) {
  using Steps = std::vector<std::pair<std::string, int>>;
  struct Case {
    std::string text, delims;
    int cursor;
    Steps steps;
  };
  // From cursor 1, CAT ends before the CR at 4, so the cursor goes to 5; the next call skips the
  // LF, takes DOG and stops at 10; from there only a LF is left, so an empty token and cursor 0
  // end the walk.
  const Case cases[] = {
      {"CAT\r\nDOG\r\n", std::string(kDelims), 1, {{"CAT", 5}, {"DOG", 10}, {"", 0}}},
      {"  A\r\n\r\nB", std::string(kDelims), 1, {{"A", 5}, {"B", 0}, {"", 0}}},
      {"AB\"C D\"E F", " ", 1, {{"AB\"C D\"E", 10}, {"F", 0}, {"", 0}}},
      {"A\"B C D", " ", 1, {{"A\"B C D", 0}, {"", 0}}},
      {"CAT", "", 1, {{"", 0}}},
      {"CAT", std::string(kDelims), 0, {{"", 0}}},
      {"CAT", std::string(kDelims), 4, {{"", 0}}},
      {"\r\n\r\n", std::string(kDelims), 1, {{"", 0}}},
      {"A\tB C", std::string(kDelims), 1, {{"A\tB", 5}, {"C", 0}, {"", 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text, c.delims, c.cursor), c.steps) << c.text;
}

// NextToken written literally in terms of FindAnyCharFrom, as the reference.
std::string ReferenceNextToken(std::string_view text, std::string_view delims, int& cursor) {
  const int length = static_cast<int>(text.size());
  // A cursor outside 1 to the length, or no delimiters, ends the walk at once.
  if (cursor < 1 || cursor > length || delims.empty()) {
    cursor = 0;
    return {};
  }
  int d = FindAnyCharFrom(text, delims, cursor);
  while (d != 0 && d == cursor) d = FindAnyCharFrom(text, delims, ++cursor);
  // With no delimiter left the rest of the text is the token, which is empty once the cursor has
  // passed the end.
  if (d == 0) {
    std::string rest =
        cursor <= length ? std::string(text.substr(static_cast<size_t>(cursor - 1))) : "";
    cursor = 0;
    return rest;
  }
  std::string token(text.substr(static_cast<size_t>(cursor - 1), static_cast<size_t>(d - cursor)));
  cursor = d + 1;
  return token;
}

TEST(TextScan, NextTokenAgreesWithItsDefinition) {
  const std::string alphabet = "AB \r\n\"";
  const std::string delim_sets[] = {std::string(kDelims),  " ",    "\"", "A\"",
                                    std::string(257, ' '), "AB \r"};
  unsigned seed = 99;
  auto next = [&](unsigned range) {
    // A linear congruential step on a fixed seed, so every run draws the same inputs; the comma
    // returns bits 16 and up of the new seed, reduced to the range.
    return seed = seed * 1103515245u + 12345u, (seed >> 16) % range;
  };
  for (int round = 0; round < 4000; ++round) {
    // Texts of up to 99 characters, cursors 0 to 3, and delimiter sets that include letters, a
    // quote and 257 spaces.
    std::string text(next(100), 'A');
    for (char& c : text) c = alphabet[next(static_cast<unsigned>(alphabet.size()))];
    const std::string& delims = delim_sets[next(6)];
    int cursor = static_cast<int>(next(4));
    int reference_cursor = cursor;
    for (int step = 0; step < 50; ++step) {
      const std::string token = NextToken(text, delims, cursor);
      ASSERT_EQ(token, ReferenceNextToken(text, delims, reference_cursor)) << text;
      ASSERT_EQ(cursor, reference_cursor) << text;
      if (token.empty()) break;
    }
  }
}

TEST(TextScan, FindMasked) {
  struct Case {
    std::string text, sought;
    int start, expected;
  };
  // 300 x's then 256 y's: all 256 y's are found at 301, 257 y's are not found, and 255 y's with a
  // trailing '?' match at 301 too.
  const std::string long_text = std::string(300, 'x') + std::string(256, 'y');
  const Case cases[] = {
      {"ABCABC", "CA", 1, 3},
      {"XAB", "?B", 1, 2},
      {"AXB", "?B", 1, 2},
      {"ABC", "ABCD", 1, 0},
      {"ABC", "C", 4, 0},
      {"ABC", "A", 0, 0},
      {"", "A", 1, 0},
      {"ABC", "", 1, 0},
      {"ABCABC", "BC", 3, 5},
      {"ABCABC", "A?C", 2, 4},
      {"AAAAB", "A?B", 1, 3},
      {"ABC", "BC", 3, 0},
      {"HELLO WORLD", "WOR", 1, 7},
      {"abc", "B", 1, 0},   // exact case
      {"XYZ?", "?", 1, 1},  // "?" matches anything, never only a literal "?"
      {long_text, std::string(256, 'y'), 1, 301},
      {long_text, std::string(257, 'y'), 1, 0},
      {long_text, std::string(255, 'y') + "?", 1, 301},
      {"ZZ?AB?ZZ", "?AB", 1, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindMasked(c.text, c.sought, c.start), c.expected)
        << c.text.substr(0, 20) << " / " << c.sought.substr(0, 20);
}

// FindMasked must agree with a plain window-by-window search, skips or not.
TEST(TextScan, FindMaskedAgreesWithPlainSearch) {
  const std::string alphabet = "AB?";
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 3; };
  for (int round = 0; round < 3000; ++round) {
    // Texts of 1 to 11 A's and B's, sought strings of 1 to 3 from A, B and '?', starts 1 to 3; the
    // loop takes the first window from start where every cell matches or is '?'.
    std::string text(static_cast<size_t>(next() * 4 + next() + 1), 'A');
    for (char& c : text) c = "AB"[next() % 2];
    std::string sought(static_cast<size_t>(next() + 1), 'A');
    for (char& c : sought) c = alphabet[next()];
    const int start = static_cast<int>(next()) + 1;
    int expected = 0;
    for (int p = start;
         expected == 0 && p + static_cast<int>(sought.size()) - 1 <= static_cast<int>(text.size());
         ++p) {
      bool all = true;
      for (size_t k = 0; k < sought.size(); ++k)
        all = all && (sought[k] == '?' || sought[k] == text[static_cast<size_t>(p - 1) + k]);
      if (all) expected = p;
    }
    if (start > static_cast<int>(text.size())) expected = 0;
    ASSERT_EQ(FindMasked(text, sought, start), expected)
        << text << " / " << sought << " from " << start;
  }
}

TEST(TextScan, FetchBetween) {
  const std::string text = "<TABLE>1/TABLE><TABLE>2/TABLE>";
  // The call returns what lies after the start marker up to the end marker and moves the cursor
  // past the end marker: the first /TABLE> fills 9 to 15, so the cursor goes to 16; the second
  // ends at 30, leaving 31.
  ASSERT_EQ(text.size(), 30u);
  int cursor = 1;
  EXPECT_EQ(FetchBetween(text, "<TABLE", "/TABLE>", cursor), ">1");
  EXPECT_EQ(cursor, 16);
  EXPECT_EQ(FetchBetween(text, "<TABLE", "/TABLE>", cursor), ">2");
  EXPECT_EQ(cursor, 31);
  EXPECT_EQ(FetchBetween(text, "<TABLE", "/TABLE>", cursor), "");
  EXPECT_EQ(cursor, 0);
  EXPECT_EQ(FetchBetween(text, "<TABLE", "/TABLE>", cursor), "");
  EXPECT_EQ(cursor, 0);
}

TEST(TextScan, FetchBetweenRefusals) {
  struct Case {
    std::string text, start_marker, end_marker;
    int cursor;
    std::string result;
    int cursor_after;
  };
  // Empty markers, a missing marker or a start too close to the end give an empty text and cursor
  // 0; empty text between the markers still moves the cursor past the end marker, to 8, which
  // tells it apart from a refusal.
  const Case cases[] = {
      {"<A>x</A>", "<A>", "</A>", 8, "", 0},  // cursor equal to the length
      {"<A>x</A>", "<A>", "</A>", 0, "", 0}, {"<A>x</A>", "", "</A>", 1, "", 0},
      {"<A>x</A>", "<A>", "", 1, "", 0},     {"<A>x", "<A>", "</A>", 1, "", 0},  // no end marker
      {"<A></A>", "<A>", "</A>", 1, "", 8},  // end marker right behind the start marker
      {"<A>x</A>", "<B>", "</A>", 1, "", 0},
  };
  for (const Case& c : cases) {
    int cursor = c.cursor;
    EXPECT_EQ(FetchBetween(c.text, c.start_marker, c.end_marker, cursor), c.result) << c.text;
    EXPECT_EQ(cursor, c.cursor_after) << c.text;
  }
}

TEST(TextScan, WildMatch) {
  struct Case {
    std::string text, pattern;
    bool ignore_case, expected;
  };
  // A pattern need only match the start of the text; '*' takes any run, '?' any one character, '@'
  // a letter, '#' a digit, '$' a letter or digit, and '~' any character but a space, the high byte
  // included. Empty text against '*' and an empty pattern do not match.
  const Case cases[] = {
      {"ABC", "AB", false, true},        {"AB", "ABC", false, false},  {"ABCD", "A*C", false, true},
      {"ABD", "A*C", false, false},      {"ABC", "**C", false, true},  {"ABC", "*", false, true},
      {"", "*", false, false},           {"ABC", "", false, false},    {"A1", "@#", false, true},
      {"A1", "$$", false, true},         {"A ", "@$", false, false},   {"-", "~", false, true},
      {" ", "~", false, false},          {"\xE9", "~", false, true},   {"\xE9", "@", false, false},
      {"abc", "ABC", true, true},        {"abc", "ABC", false, false}, {"CAT", "C?T", false, true},
      {"CAT", "?A?", false, true},       {"CAT", "C?X", false, false}, {"A*", "A?", false, true},
      {"AXXBXXC", "A*B*C", false, true}, {"AB", "A*", false, true},    {"1", "$", false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildMatch(c.text, c.pattern, c.ignore_case), c.expected)
        << c.text << " ~ " << c.pattern;
}

TEST(TextScan, WildFind) {
  struct Case {
    std::string text, pattern;
    int cursor, result, cursor_after;
  };
  // On a match the cursor moves to its start and the result is its length, as B? in XXABCXX at 4
  // with length 2; '*' alone gives 0 and leaves the cursor, no match sets both to 0, and a cursor
  // of -1 finds the lower-case b at 2.
  const Case cases[] = {
      {"XXABCXX", "B?", 1, 2, 4}, {"ABCABC", "BC", 3, 2, 5}, {"ABC", "C", 3, 1, 3},
      {"ABC", "A*", 1, 1, 1},     {"ABC", "*", 1, 0, 1},     {"AXBXC", "B*C", 1, 3, 3},
      {"XAB", "AB?", 1, 0, 0},    {"AB", "B~", 1, 0, 0},     {"ABC", "A", 4, 0, 0},
      {"ABC", "A", 0, 0, 0},      {"abc", "B", -1, 1, 2},    {"", "A", 1, 0, 0},
      {"ABC", "", 1, 0, 0},       {"CAT", "C?T", 1, 3, 1},
  };
  for (const Case& c : cases) {
    int cursor = c.cursor;
    EXPECT_EQ(WildFind(c.text, c.pattern, cursor), c.result) << c.text << " ~ " << c.pattern;
    EXPECT_EQ(cursor, c.cursor_after) << c.text << " ~ " << c.pattern;
  }
}

TEST(TextScan, CharacterTables) {
  // kCaseSwap swaps ASCII case and leaves 200 as it is; kLetters counts a space as a letter, while
  // kLettersDigits takes 5 but not 233.
  EXPECT_EQ(chartab::kCaseSwap['A'], 'a');
  EXPECT_EQ(chartab::kCaseSwap['z'], 'Z');
  EXPECT_EQ(chartab::kCaseSwap[200], 200);
  EXPECT_TRUE(chartab::kLetters[' ']);
  EXPECT_FALSE(chartab::kLetters['5']);
  EXPECT_TRUE(chartab::kLettersDigits['5']);
  EXPECT_FALSE(chartab::kLettersDigits[233]);
}

TEST(TextScan, UpperCaseAndTrim) {
  // UpperCase changes only a to z, leaving #, 1, the space and the high byte; the explicit length
  // below keeps a trailing NUL, which Trimmed strips along with the tab, spaces, CR and LF.
  EXPECT_EQ(UpperCase("ab#1 z\xE9"), "AB#1 Z\xE9");
  EXPECT_EQ(Trimmed(std::string("\t  A B \r\n\0", 10)), "A B");
  EXPECT_EQ(Trimmed("   "), "");
}

}  // namespace
}  // namespace gw
