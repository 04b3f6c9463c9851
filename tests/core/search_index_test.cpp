// The searches answered from the index against the same searches walking the
// dictionary: row for row and text for text, on odd word lists and the shipped one.
#include "core/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "core/attached_inspection.h"
#include "core/dictionary.h"
#include "core/dictionary_text.h"
#include "core/indexed_search.h"
#include "core/inspect_commands.h"
#include "core/pattern_inspection.h"
#include "core/rack_search.h"
#include "tests/core/row_printer.h"

namespace gw {
namespace {

// Every four-character token over a few letters, a tab, a digit, "#" and "?",
// backwards with some twice, and some quoted with a space: enough tokens of one
// length that patterns take their candidates from the rack trie.
std::string ManyShortTokens() {
  const std::string alphabet = "AETSa\t1#?";
  std::string text;
  for (size_t i = 9 * 9 * 9 * 9; i-- > 0;) {
    std::string token = {alphabet[i % 9], alphabet[i / 9 % 9], alphabet[i / 81 % 9],
                         alphabet[i / 729]};
    // Every seventh line holds its token twice, split by a space, and every eleventh token adds a
    // quoted line of its first two characters, a space and its fourth, ending in CR LF; for i = 0
    // this writes AAAA AAAA and then "AA A".
    text += token + (i % 7 == 0 ? " " + token : "") + "\n";
    if (i % 11 == 0) text += "\"" + token.substr(0, 2) + " " + token.substr(3) + "\"\r\n";
  }
  return text;
}

// Files whose walk differs from their lines: quotes that join lines and words,
// an unclosed quote, duplicates, mixed case, no order, CR LF, empty lines, tabs,
// wildcard characters and tokens longer than the index files by length.
const std::vector<std::pair<const char*, std::string>>& OddFiles() {
  // Built once on first use; each entry pairs a name, used in failure traces, with the raw bytes
  // of a file.
  static const std::vector<std::pair<const char*, std::string>> files = {
      {"plain", "AT\nBAT\nCAT\nCATS\nEAT\nEEL\nTEA\nTEAS\nSEAT\nEAST\nTEASE\n"},
      {"duplicates and no order", "TEA\nCAT\nAT\nCAT\nEAT\nTEA\nTEA\nAT\nZZZ\nA\n"},
      {"mixed case", "cat\nCat\nCAT\ncAT\ntea\nTeA\nEAT\neat\nAt\nat\n"},
      {"crlf and empty lines", "\r\n\r\nCAT\r\n\r\nTEA\r\r\n\nEAT\rAT\r\n  \r\nSEAT \r\n"},
      {"spaces within lines", "CAT TEA  EAT\n AT\tSEAT\nA T E\n"},
      {"quotes", "\"CAT TEA\"\nEAT\n\"AT\"\n\"SE\nAT\"\nTE\"A S\"T\n"},
      {"an unclosed quote", "CAT\nTEA\nE\"AT\nSEAT\nAT\n"},
      {"wildcard characters", "C?T\nC#T\n#AT\n*AT\nC@T\nA1T\n12\nA~B\nCAT\n?\n#\n"},
      {"long tokens", std::string(40, 'A') + "\nCAT\n" + std::string(33, 'E') + "T\n" +
                          std::string(32, 'S') + "\nAT\n" + std::string(200, 'T') + " EAT\n"},
      {"high bytes", "CAF\xC9\n\xC9T\xC9\nCAT\n\xFF\xFE\n"},
      {"no words", "\r\n\n   \n"},
      {"many short tokens", ManyShortTokens()},
  };
  return files;
}

// The two texts a dictionary is walked in: the window's and the command line's.
std::vector<std::string> WalkTexts(const std::string& bytes) {
  // Every check runs on both texts, so the index is compared with the walk for each way the bytes
  // are read in.
  return {Dictionary::FromBytes(bytes).Text(), WalkText(bytes)};
}

const std::string& ShippedText() {
  // Read once from data/twx.txt under the source directory given to the build, and kept for every
  // test that uses it.
  static const std::string text =
      *LoadWalkText(std::string(GRIDWRIGHT_SOURCE_DIR) + "/data/twx.txt");
  return text;
}

// The walk's tokens, for picking patterns and racks that find something.
std::vector<std::string> WalkedTokens(std::string_view text) {
  std::vector<std::string> tokens;
  // Gathers the tokens in the order WalkTokens reports them, the order token ids are checked
  // against.
  WalkTokens(text, [&](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

// Racks with blanks, lower case, quotes, spaces, a tab, a digit, a high byte, an empty rack and
// one of spaces only.
const std::vector<std::string> kRacks = {
    "AEINRST", "QUIZJAX", "AEINRS#", "RETIN##",      "CAT",   "TAC", "TEAS",  "A",   "#",    "##",
    "###",     "E",       "SEAT",    "cat",          "CaT",   "C#T", " CAT ", "\"",  "A\"T", "?",
    "*#",      "AAAAAA",  "TTTTTT",  "AEIOUSTRLN##", "\xC9T", "1",   "ESTA#", "\t#", "",     "   "};
// The five named modes and two values outside them, so both searches must also agree on modes they
// do not name.
const RackMode kModes[] = {RackMode::kOutOfRack,     RackMode::kAllLetters,
                           RackMode::kAtLeastLimit,  RackMode::kAtMostLimit,
                           RackMode::kExactlyLimit,  static_cast<RackMode>(5),
                           static_cast<RackMode>(-1)};

// Patterns of one to eight cells with fixed letters, lower case, wildcard and other symbols, a
// quote, a space, a high byte, an empty pattern, and lengths of 32, 34 and 40.
const std::vector<std::string> kPatterns = {"?",
                                            "??",
                                            "???",
                                            "????",
                                            "?????",
                                            "?A?",
                                            "C??",
                                            "??T",
                                            "?AT",
                                            "CA?",
                                            "?E?",
                                            "T??S",
                                            "?EA?",
                                            "?T?E???",
                                            "??A??S",
                                            "c??",
                                            "C?T?",
                                            "#??",
                                            "@??",
                                            "$?T",
                                            "~??",
                                            "*?",
                                            "*AT",
                                            "?*T",
                                            "C*",
                                            "???S?",
                                            "????????",
                                            "? ?",
                                            "?\"?",
                                            "\xC9?\xC9",
                                            "CAT",
                                            "",
                                            "A?T",
                                            "?1?",
                                            std::string(40, '?'),
                                            std::string(33, 'E') + "?",
                                            std::string(32, '?'),
                                            "S" + std::string(31, '?')};
// Racks used with patterns, from plain letters to eight blanks, and ones mixing a tab, a digit and
// '?'.
const std::vector<std::string> kPatternRacks = {"AEINRST", "########", "CT",    "#",
                                                "T#",      " s ",      "A\tT#", "ET1?##"};

size_t CompareRackSearches(std::string_view text, const SearchIndex& index,
                           const std::vector<std::string>& racks) {
  size_t cases = 0;
  for (const std::string& rack : racks) {
    for (RackMode mode : kModes) {
      // The word lists from the index and from the walk must be equal for every rack and mode.
      EXPECT_EQ(CollectRackWords(index, rack, kRackLengthLimit, mode),
                CollectRackWords(text, rack, kRackLengthLimit, mode))
          << "rack '" << rack << "' mode " << static_cast<int>(mode);
      // The rows follow from the words in one shared step; one mode shows they do.
      if (mode != RackMode::kOutOfRack) continue;
      // Both full searches must fail together or give the same rows and the same status text.
      const std::optional<RackSearchResult> indexed = RackSearch(index, rack, mode);
      const std::optional<RackSearchResult> walked = RackSearch(text, rack, mode);
      EXPECT_EQ(indexed.has_value(), walked.has_value());
      if (indexed && walked) {
        EXPECT_EQ(indexed->rows, walked->rows)
            << "rack '" << rack << "' mode " << static_cast<int>(mode);
        EXPECT_EQ(indexed->status, walked->status);
      }
    }
    // Counts all seven modes for each rack, though the full search runs for only one of them.
    cases += std::size(kModes);
  }
  return cases;
}

size_t ComparePatternSearches(std::string_view text, const SearchIndex& index,
                              const std::vector<std::string>& patterns,
                              const std::vector<std::string>& racks) {
  // IndexedWords and WalkedWords are built once and queried with the same arguments.
  const IndexedWords indexed(index);
  const WalkedWords walked(text);
  size_t cases = 0;
  for (const std::string& rack : racks) {
    std::vector<std::vector<std::string>> indexed_grid;
    std::vector<std::vector<std::string>> walked_grid;
    PumpPacer pacer(nullptr);
    // CollectEach fills one list per pattern in pattern order, which is why grid k is compared by
    // the pattern's index.
    EXPECT_TRUE(indexed.CollectEach(patterns, rack, indexed_grid, pacer));
    EXPECT_TRUE(walked.CollectEach(patterns, rack, walked_grid, pacer));
    for (size_t k = 0; k < patterns.size(); ++k) {
      EXPECT_EQ(indexed_grid[k], walked_grid[k])
          << "pattern '" << patterns[k] << "' rack '" << rack << "'";
      std::vector<std::string> one;
      // Collecting the pattern alone, with the row limit at kMaxResultRows, must give what the
      // batch gave for it.
      EXPECT_TRUE(indexed.Collect(patterns[k], rack, one, pacer, kMaxResultRows));
      EXPECT_EQ(one, walked_grid[k]) << "pattern '" << patterns[k] << "' rack '" << rack << "'";
      ++cases;
    }
  }
  return cases;
}

void ExpectSameRun(const InspectionRun& indexed, const InspectionRun& walked,
                   const std::string& what) {
  // Two runs agree only when their rows, every status they reported and their stopped flags are
  // all equal.
  EXPECT_EQ(indexed.rows, walked.rows) << what;
  EXPECT_EQ(indexed.statuses, walked.statuses) << what;
  EXPECT_EQ(indexed.stopped, walked.stopped) << what;
}

void Lay(BoardModel& board, int column, int row, bool across, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    const int step = static_cast<int>(i);
    // Writes one character per cell, moving right when across and down otherwise; HORSE from
    // column 3, row 7 across puts H, O, R, S, E in columns 3 to 7 of row 7.
    board.SetCell(across ? column + step : column, across ? row : row + step,
                  std::string(1, word[i]));
  }
}

// Words crossing each other, a blank-marked letter, a two-letter cell and a
// cell holding a wildcard character.
BoardModel MixedBoard() {
  BoardModel board;
  Lay(board, 3, 7, true, "HORSE");
  // BREAD runs down column 5 from row 6, so its R lands on the R of HORSE at column 5, row 7; each
  // later word likewise repeats the letter already in the cell it crosses.
  Lay(board, 5, 6, false, "BREAD");
  Lay(board, 7, 4, false, "JOKE");
  Lay(board, 6, 4, true, "FJORD");
  Lay(board, 10, 4, false, "DOTING");
  Lay(board, 10, 9, true, "GLAZE");
  // The lower-case a marks a blank-marked letter in the middle of CaT.
  Lay(board, 1, 11, true, "CaT");
  board.SetCell(0, 2, "QU");
  board.SetCell(2, 2, "*");
  Lay(board, 12, 12, true, "TEA");
  return board;
}

// Every one-row and one-column segment of the given lengths that lies in the
// given rows and columns.
std::vector<Selection> Segments(const std::vector<int>& lines, const std::vector<int>& lengths) {
  std::vector<Selection> segments;
  for (int line : lines)
    for (int start = 0; start < 15; ++start)
      for (int length : lengths) {
        if (start + length > 15) continue;
        // One segment lies along row line and one down column line, both covering cells start to
        // start + length - 1; lines {8} with lengths {2, 4, 7} give 2 × (14 + 12 + 9) = 70
        // segments.
        segments.push_back({start, line, start + length - 1, line});
        segments.push_back({line, start, line, start + length - 1});
      }
  return segments;
}

size_t CompareInspections(std::string_view text, const SearchIndex& index, const BoardModel& board,
                          const std::vector<Selection>& segments,
                          const std::vector<std::string>& racks) {
  size_t cases = 0;
  for (const Selection& selection : segments) {
    for (const std::string& rack : racks) {
      // Both pattern plans are tried for every segment and rack; plans whose action is not kRun
      // are skipped and not counted.
      const InspectPlan plans[] = {PlanInspectWithRack(board, selection, rack),
                                   PlanInspectPossibilities(board, selection, rack)};
      for (const InspectPlan& plan : plans) {
        if (plan.action != InspectAction::kRun) continue;
        ExpectSameRun(InspectPattern(index, board, plan.request),
                      InspectPattern(text, board, plan.request),
                      "pattern " + plan.request.pattern + " rack " + plan.request.rack);
        ++cases;
      }
      const InspectPlan attached = PlanInspectAttached(board, selection, rack);
      // When the attached plan does not run, the loop moves on to the next rack.
      if (attached.action != InspectAction::kRun) continue;
      ExpectSameRun(InspectAttached(index, board, attached.request),
                    InspectAttached(text, board, attached.request),
                    "attached " + attached.request.pattern + " rack " + attached.request.rack);
      ++cases;
    }
  }
  return cases;
}

void Report(const char* what, size_t cases) {
  // Prints the number of comparisons each test made alongside the test output.
  std::cout << "[ compared ] " << what << ": " << cases << " cases\n";
}

TEST(SearchIndex, KeepsTheWalksTokensInOrder) {
  for (const auto& [name, bytes] : OddFiles()) {
    for (const std::string& text : WalkTexts(bytes)) {
      const SearchIndex index = SearchIndex::Build(text);
      const std::vector<std::string> tokens = WalkedTokens(text);
      // Token ids are positions in the walk: id k must name the k-th walked token, and the counts
      // must match first so the loop stays inside tokens.
      ASSERT_EQ(index.TokenCount(), tokens.size()) << name;
      for (SearchIndex::TokenId id = 0; id < index.TokenCount(); ++id)
        EXPECT_EQ(index.Token(id), tokens[id]) << name;
    }
  }
}

TEST(SearchIndex, EmptyIndexFindsNothing) {
  // A default-built index holds no tokens: every candidate list is empty, even for a 40-cell
  // pattern, and a rack search still succeeds with a status of zero words.
  const SearchIndex index;
  EXPECT_EQ(index.TokenCount(), 0u);
  EXPECT_TRUE(index.PatternCandidates("?A?").empty());
  EXPECT_TRUE(index.PatternCandidates(std::string(40, '?')).empty());
  EXPECT_TRUE(index.OutOfRackCandidates("AEINRS#").empty());
  EXPECT_EQ(RackSearch(index, "CAT", RackMode::kOutOfRack)->status, "Found: 0 words...");
}

TEST(SearchIndex, CandidatesAscendAndHoldEveryMatch) {
  const SearchIndex index = SearchIndex::Build(Dictionary::FromBytes(OddFiles()[1].second).Text());
  // TEA CAT AT CAT EAT TEA TEA AT ZZZ A
  const std::span<const SearchIndex::TokenId> with_a = index.PatternCandidates("?A?");
  // Only the two CATs and EAT have three letters with A in the middle; each duplicate keeps its
  // own id, and ids come in ascending order.
  EXPECT_EQ(std::vector<SearchIndex::TokenId>(with_a.begin(), with_a.end()),
            (std::vector<SearchIndex::TokenId>{1, 3, 4}));
  // Every token spelt from T, A and E, copies included, and none that needs C or Z.
  EXPECT_EQ(index.OutOfRackCandidates("TAE"),
            (std::vector<SearchIndex::TokenId>{0, 2, 4, 5, 6, 7, 9}));
  // A blank stands for the third Z, and for any one letter.
  EXPECT_EQ(index.OutOfRackCandidates("ZZ#"), (std::vector<SearchIndex::TokenId>{8, 9}));
}

TEST(SearchIndex, RackSearchesAgreeWithTheWalkOnOddFiles) {
  size_t cases = 0;
  for (const auto& [name, bytes] : OddFiles()) {
    SCOPED_TRACE(name);
    for (const std::string& text : WalkTexts(bytes))
      cases += CompareRackSearches(text, SearchIndex::Build(text), kRacks);
  }
  Report("rack searches, odd files", cases);
}

TEST(SearchIndex, PatternSearchesAgreeWithTheWalkOnOddFiles) {
  size_t cases = 0;
  for (const auto& [name, bytes] : OddFiles()) {
    SCOPED_TRACE(name);
    for (const std::string& text : WalkTexts(bytes))
      cases += ComparePatternSearches(text, SearchIndex::Build(text), kPatterns, kPatternRacks);
  }
  Report("pattern searches, odd files", cases);
}

TEST(SearchIndex, InspectionsAgreeWithTheWalkOnAnOddFile) {
  const std::string bytes =
      "HORSE\nhorse\n\"ON E\"\nONE\nSO\nSO\nOR\nAH\nEH\nHE\nBE\nAE\nRE\nOE\n"
      "TEA\nEAT\nZA\nGLAZE\nDO\nOD\nDOE\nROSE\nNOSE\nSEA\nSEAR\nEARS\n";
  const std::string text = Dictionary::FromBytes(bytes).Text();
  // Rows and columns 2, 5, 8 and 11 with lengths 2 to 8 are inspected on MixedBoard, with three
  // racks, one of them lower case.
  const size_t cases =
      CompareInspections(text, SearchIndex::Build(text), MixedBoard(),
                         Segments({2, 5, 8, 11}, {2, 3, 4, 5, 6, 7, 8}), {"AEINRS#", "OSE#", "e"});
  Report("inspections, odd file", cases);
}

TEST(SearchIndex, SearchesAgreeWithTheWalkOnTheShippedList) {
  const std::string& text = ShippedText();
  const SearchIndex index = SearchIndex::Build(text);
  const std::vector<std::string> tokens = WalkedTokens(text);
  ASSERT_EQ(index.TokenCount(), tokens.size());

  // Racks and patterns drawn from the list's own words, so that most find rows.
  std::mt19937 random(13);
  auto pick = [&] { return tokens[random() % tokens.size()]; };
  std::vector<std::string> racks = kRacks;
  std::vector<std::string> patterns = kPatterns;
  for (int i = 0; i < 30; ++i) {
    std::string word = pick();
    // A rack is at most the first seven letters of a picked word.
    std::string rack = word.substr(0, std::min<size_t>(word.size(), 7));
    // Rounds give 0, 1 and 2 blanks in turn, replacing the first letters before the shuffle.
    for (size_t b = 0; b < static_cast<size_t>(i % 3) && b < rack.size(); ++b) rack[b] = kBlank;
    std::shuffle(rack.begin(), rack.end(), random);
    racks.push_back(rack);
    std::string pattern = pick();
    // About two letters in three become '?', so each pattern keeps the word's length and some of
    // its letters.
    for (char& ch : pattern)
      if (random() % 3 != 0) ch = '?';
    patterns.push_back(pattern);
  }
  size_t cases = CompareRackSearches(text, index, racks);
  cases += ComparePatternSearches(text, index, patterns, {"AEINRS#", "########", "RETIN##"});
  // The inspections here cover one row and one column with three lengths, 70 segments.
  cases += CompareInspections(text, index, MixedBoard(), Segments({8}, {2, 4, 7}),
                              {"AEINRS#", "QUIZJAX"});
  Report("searches, shipped list", cases);
}

}  // namespace
}  // namespace gw
