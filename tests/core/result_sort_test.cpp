/*
 * Checks that captions compare without regard to case, that SortRows orders rows by points, word
 * or length with state 0 ascending and state 1 descending, and that rows of across or down words,
 * and empty lists, are not sorted.
 */
#include "core/result_sort.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Collects the words of the rows in their order, so a whole sort result compares as one list.
std::vector<std::string> Words(const std::vector<ResultRow>& rows) {
  std::vector<std::string> words;
  for (const ResultRow& row : rows) words.push_back(row.word);
  return words;
}

TEST(ResultSort, CompareCaptions) {
  EXPECT_EQ(CompareCaptions("CaT", "CAT"), 0);  // a blank-marked word equals its capital form
  EXPECT_LT(CompareCaptions("CAT", "CATS"), 0);
  EXPECT_GT(CompareCaptions("DOG", "cat"), 0);
  EXPECT_EQ(CompareCaptions("", ""), 0);
}

TEST(ResultSort, SortsByColumnAndState) {
  // Points 12, 9, 11 and 5, and two equal captions: cat and CAT differ only in case, so the
  // stability of each sort shows.
  const std::vector<ResultRow> rows = {{"QI", 12, 2, RowImage::kWord},
                                       {"cat", 9, 3, RowImage::kWord},
                                       {"ZA", 11, 2, RowImage::kWord},
                                       {"CAT", 5, 3, RowImage::kWord}};
  struct Case {
    SortColumn column;
    int state;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {SortColumn::kPoints, 0, {"CAT", "cat", "ZA", "QI"}},  // 9 before 12: integers, not texts
      {SortColumn::kPoints, 1, {"QI", "ZA", "cat", "CAT"}},
      {SortColumn::kWord, 0, {"cat", "CAT", "QI", "ZA"}},  // equal captions keep their order
      {SortColumn::kWord, 1, {"ZA", "QI", "cat", "CAT"}},
      {SortColumn::kLength, 1, {"cat", "CAT", "QI", "ZA"}},
      {SortColumn::kLength, 0, {"QI", "ZA", "cat", "CAT"}},
  };
  for (const Case& c : cases) {
    // Each case sorts its own copy of the same four rows.
    std::vector<ResultRow> sorted = rows;
    SortRows(sorted, c.column, c.state);
    EXPECT_EQ(Words(sorted), c.order) << static_cast<int>(c.column) << "/" << c.state;
  }
}

TEST(ResultSort, AttachedListsAndEmptyListsDoNotSort) {
  std::vector<ResultRow> rows = {{"HAT", 6, 3, RowImage::kAcrossWord},
                                 {"OH", 5, 2, RowImage::kDownWord},
                                 {"AT", 2, 2, RowImage::kAcrossWord}};
  // Across- and down-word rows keep HAT, OH, AT as given, though a word sort would put AT first.
  SortRows(rows, SortColumn::kWord, 0);
  EXPECT_EQ(Words(rows), (std::vector<std::string>{"HAT", "OH", "AT"}));
  std::vector<ResultRow> none;
  EXPECT_FALSE(IsSortable(none));
}

}  // namespace
}  // namespace gw
