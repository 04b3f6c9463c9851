// Sorting the results list by clicks on its column headers.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app_test_support.h"
#include "tests/core/row_printer.h"

namespace gw::app {
namespace {

// Shorthand that keeps the expected-image rows below short enough to read as columns.
constexpr int kNone = ResultModel::kNoImage;

class ResultSortingTest : public testing::MainWindowTest {
 protected:
  // Appends to the window's own result model, the one that the header clicks sort.
  void List(std::vector<ResultRow> rows) { form->Ui().ResultItems->Append(rows); }

  // A real mouse click in the middle of the column's header.
  void ClickHeader(int column) {
    QHeaderView& header = *form->Ui().ResultView->header();
    // The point is half-way across the section and half-way down the header: a section that starts
    // at 0 and is 100 wide is clicked at x = 50.
    const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                    header.height() / 2);
    // The click goes to the header's viewport, where a QHeaderView takes its mouse input, with no
    // modifier keys held.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
  }

  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const ResultRow& row : form->Ui().ResultItems->Rows()) words.push_back(row.word);
    return words;
  }
  // In the steps below, a column's tag flips at each click on it: a click that sets it to 1 sorts
  // descending, and one that sets it back to 0 sorts ascending.
  std::vector<int> Tags() const {
    return {form->Ui().ResultItems->ColumnTag(0), form->Ui().ResultItems->ColumnTag(1),
            form->Ui().ResultItems->ColumnTag(2)};
  }
  // Per the steps, only the last clicked column shows a picture: kSortUp while its tag is 1 and
  // kSortDown while it is 0.
  std::vector<int> HeaderImages() const {
    return {form->Ui().ResultItems->HeaderImage(0), form->Ui().ResultItems->HeaderImage(1),
            form->Ui().ResultItems->HeaderImage(2)};
  }
};

TEST_F(ResultSortingTest, EachColumnTogglesItsOwnStateStartingDescending) {
  List({{"CAT", 5, 3, RowImage::kWord},
        {"ZEBRA", 9, 5, RowImage::kWord},
        {"QUIZ", 12, 4, RowImage::kWord},
        {"OX", 9, 2, RowImage::kWord},
        {"JAB", 12, 3, RowImage::kWord}});
  const struct {
    int column;
    std::vector<int> tags;
    std::vector<int> images;
    std::vector<std::string> words;
  } steps[] = {
      // Most points first; equal points keep their order.
      {1,
       {0, 1, 0},
       {kNone, ImageIndex(RowImage::kSortUp), kNone},
       {"QUIZ", "JAB", "ZEBRA", "OX", "CAT"}},
      // The Points header loses its arrow but keeps its state.
      {0,
       {1, 1, 0},
       {ImageIndex(RowImage::kSortUp), kNone, kNone},
       {"ZEBRA", "QUIZ", "OX", "JAB", "CAT"}},
      // Back on Points it goes on ascending: 9 before 12, as integers.
      {1,
       {1, 0, 0},
       {kNone, ImageIndex(RowImage::kSortDown), kNone},
       {"CAT", "ZEBRA", "OX", "QUIZ", "JAB"}},
      {2,
       {1, 0, 1},
       {kNone, kNone, ImageIndex(RowImage::kSortUp)},
       {"ZEBRA", "QUIZ", "CAT", "JAB", "OX"}},
      {0,
       {0, 0, 1},
       {ImageIndex(RowImage::kSortDown), kNone, kNone},
       {"CAT", "JAB", "OX", "QUIZ", "ZEBRA"}},
  };
  // Before any click, the Word header already carries the down arrow, matching its tag of 0.
  EXPECT_EQ(HeaderImages(), (std::vector<int>{ImageIndex(RowImage::kSortDown), kNone, kNone}));
  // Ties keep the order that the previous sort left, not the order first listed: in step 4, CAT
  // and JAB, both three letters long, stay as the step before placed them.
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    ClickHeader(steps[i].column);
    EXPECT_EQ(form->SortColumn, steps[i].column);
    EXPECT_EQ(Tags(), steps[i].tags);
    EXPECT_EQ(HeaderImages(), steps[i].images);
    EXPECT_EQ(Words(), steps[i].words);
  }
}

TEST_F(ResultSortingTest, AWordWithABlanksLetterRanksWithItsCapitalForm) {
  // A lower-case letter would sort after every capital if case counted.
  List({{"CAT", 5, 3, RowImage::kWord},
        {"cAT", 2, 3, RowImage::kWord},
        {"BAT", 5, 3, RowImage::kWord},
        {"CATS", 6, 4, RowImage::kWord}});
  ClickHeader(0);
  // CAT and cAT rank equal and keep their listed order, and CATS, which begins with CAT, ranks
  // above both when descending; the second click reverses the rest but still leaves CAT before
  // cAT.
  EXPECT_EQ(Words(), (std::vector<std::string>{"CATS", "CAT", "cAT", "BAT"}));
  ClickHeader(0);
  EXPECT_EQ(Words(), (std::vector<std::string>{"BAT", "CAT", "cAT", "CATS"}));
}

TEST_F(ResultSortingTest, ListsThatDoNotSortIgnoreHeaderClicks) {
  const std::vector<std::vector<ResultRow>> lists = {
      {},
      // An attached inspection: each word followed by its cross-words.
      {{"HAT", 10, 3, RowImage::kAcrossWord},
       {"OH", 9, 2, RowImage::kDownWord},
       {"CAT", 8, 3, RowImage::kAcrossWord}},
  };
  for (const std::vector<ResultRow>& rows : lists) {
    // Cleared first so that the rows of the previous list do not stay in front of these.
    form->Ui().ResultItems->Clear();
    List(rows);
    // Every column is clicked, in an order other than left to right, and no click may change the
    // rows, tags, arrows or sort column.
    for (int column : {1, 0, 2}) ClickHeader(column);
    EXPECT_EQ(form->Ui().ResultItems->Rows(), rows);
    EXPECT_EQ(Tags(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(HeaderImages(), (std::vector<int>{ImageIndex(RowImage::kSortDown), kNone, kNone}));
    EXPECT_EQ(form->SortColumn, 0);
  }
}

TEST_F(ResultSortingTest, RowsAddedAfterASortKeepTheirOrderAndTheArrowsStay) {
  List({{"CAT", 5, 3, RowImage::kWord}, {"OX", 9, 2, RowImage::kWord}});
  ClickHeader(1);
  form->Ui().ResultItems->Clear();
  List({{"AB", 4, 2, RowImage::kWord}, {"ZEBRA", 16, 5, RowImage::kWord}});
  // A descending Points sort would put ZEBRA first, so AB first shows that new rows are not
  // re-sorted, while the Points arrow stays.
  EXPECT_EQ(Words(), (std::vector<std::string>{"AB", "ZEBRA"}));
  EXPECT_EQ(HeaderImages(), (std::vector<int>{kNone, ImageIndex(RowImage::kSortUp), kNone}));
}

}  // namespace
}  // namespace gw::app
