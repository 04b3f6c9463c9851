// The results list's table model and its pictures.
#include "app/result_model.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QItemSelectionModel>
#include <QTreeView>

#include "app/error_display.h"
#include "tests/core/row_printer.h"

namespace gw::app {
namespace {

// QIcon has no equality, so icons are compared through a pixmap at the list's side length turned
// into an image; a null icon gives a null image.
QImage Pixels(const QIcon& icon) {
  return icon.pixmap(ImageList::kSide, ImageList::kSide).toImage();
}

// Lets events run and counts how often.
class CountingPump final : public EventPump {
 public:
  // Runs no events and returns true as QtEventPump does in its own test, so a fill behaves as with
  // a real pump while each call is counted.
  bool RunPending() override {
    ++runs;
    return true;
  }
  int runs = 0;
};

// images is declared before model, so it is built first and is ready when model's initializer
// receives it; swapping the two declarations would hand model a list not yet constructed.
class ResultModelTest : public ::testing::Test {
 protected:
  // Takes the rows by value so that a braced list can be written at the call.
  void List(std::vector<ResultRow> rows) { model.Append(rows); }
  // Reads the default display role as text, so a number comes back as its decimal string: 12
  // becomes "12".
  QString Text(int row, int column) const {
    return model.data(model.index(row, column)).toString();
  }

  ImageList images = ResultImages();
  ResultModel model{images};
};

TEST(ResultImages, SixDistinctPicturesOfSixteenPixels) {
  const ImageList images = ResultImages();
  ASSERT_EQ(images.Count(), 6);
  for (int i = 0; i < images.Count(); ++i) {
    EXPECT_EQ(Pixels(images.Image(i)).size(), QSize(16, 16)) << i;
    // Each image is compared with every earlier one, so each pair is checked once: fifteen
    // comparisons for six images.
    for (int j = 0; j < i; ++j)
      EXPECT_NE(Pixels(images.Image(i)), Pixels(images.Image(j))) << i << j;
  }
  // The indices just outside either end, -1 and 6, yield a null icon rather than an error.
  EXPECT_TRUE(images.Image(-1).isNull());
  EXPECT_TRUE(images.Image(6).isNull());
}

TEST_F(ResultModelTest, ShowsWordPointsLengthAndTheRowPicture) {
  List({{"cAT", 12, 3, RowImage::kWholeRack}, {"OH", 9, 2, RowImage::kDownWord}});
  ASSERT_EQ(model.rowCount(), 2);
  ASSERT_EQ(model.columnCount(), 3);
  EXPECT_EQ(Text(0, 0), "cAT");
  EXPECT_EQ(Text(0, 1), "12");
  EXPECT_EQ(Text(0, 2), "3");
  const QIcon picture = model.data(model.index(1, 0), Qt::DecorationRole).value<QIcon>();
  EXPECT_EQ(Pixels(picture), Pixels(images.Image(ImageIndex(RowImage::kDownWord))));
  // Only column 0 carries a picture; the other columns give an invalid variant for the decoration
  // role.
  EXPECT_FALSE(model.data(model.index(1, 1), Qt::DecorationRole).isValid());
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
}

TEST_F(ResultModelTest, HeadersCarryTheirTitlesAndPictures) {
  const char* titles[] = {"Word", "Points", "Length"};
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), titles[column]);
  // A new model's Word header already carries the down arrow, and Points has none.
  EXPECT_EQ(Pixels(model.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>()),
            Pixels(images.Image(ImageIndex(RowImage::kSortDown))));
  EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());

  // kNoImage takes a header's picture away, and the next read gives a null icon.
  model.SetHeaderImage(0, ResultModel::kNoImage);
  model.SetHeaderImage(2, ImageIndex(RowImage::kSortUp));
  EXPECT_TRUE(model.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_EQ(Pixels(model.headerData(2, Qt::Horizontal, Qt::DecorationRole).value<QIcon>()),
            Pixels(images.Image(ImageIndex(RowImage::kSortUp))));
}

TEST_F(ResultModelTest, ColumnsOutOfRangeAreErrors) {
  // -1 and 3 lie just outside columns 0 to 2, and all three column calls must throw CommandError
  // for both values.
  for (int column : {-1, 3}) {
    EXPECT_THROW(model.ColumnTag(column), CommandError);
    EXPECT_THROW(model.SetColumnTag(column, 1), CommandError);
    EXPECT_THROW(model.SetHeaderImage(column, ImageIndex(RowImage::kSortUp)), CommandError);
  }
}

TEST_F(ResultModelTest, SortIsStableAndTheSelectionFollowsItsRows) {
  List({{"CAT", 5, 3, RowImage::kWord},
        {"OX", 9, 2, RowImage::kWord},
        {"BAT", 5, 3, RowImage::kWord},
        {"ZO", 11, 2, RowImage::kWord}});
  QTreeView view;
  view.setModel(&model);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  // NoUpdate moves the current index to OX without selecting it, so BAT is the only selected row.
  view.selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::NoUpdate);
  view.selectionModel()->select(model.index(2, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);

  // The comparator returns a difference, not a bool: 5 - 9 is negative and puts CAT before OX,
  // while 5 - 5 is zero and leaves CAT before BAT as listed. BAT moves from row 2 to row 1 and OX
  // from row 1 to row 2, and the selection and the current index must move with them.
  model.Sort([](const ResultRow& a, const ResultRow& b) { return a.points - b.points; });
  EXPECT_EQ(model.Rows(), (std::vector<ResultRow>{{"CAT", 5, 3, RowImage::kWord},
                                                  {"BAT", 5, 3, RowImage::kWord},
                                                  {"OX", 9, 2, RowImage::kWord},
                                                  {"ZO", 11, 2, RowImage::kWord}}));
  EXPECT_EQ(Text(1, 0), "BAT");
  const QModelIndexList selected = view.selectionModel()->selectedRows();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0].row(), 1);
  EXPECT_EQ(view.currentIndex().row(), 2);
}

TEST_F(ResultModelTest, AppendsInBatchesInOrder) {
  std::vector<ResultRow> rows;
  for (int i = 0; i < 1000; ++i) rows.push_back({"W" + std::to_string(i), i, 2, RowImage::kWord});
  CountingPump pump;
  List({{"FIRST", 1, 5, RowImage::kWord}});
  AppendInBatches(model, rows, &pump);
  ASSERT_EQ(model.rowCount(), 1001);
  EXPECT_EQ(model.Rows().front().word, "FIRST");
  EXPECT_EQ(std::vector<ResultRow>(model.Rows().begin() + 1, model.Rows().end()), rows);

  // An empty list changes nothing, and a null pump still appends all 1000 rows: 1001 plus 1000
  // gives 2001.
  AppendInBatches(model, {}, &pump);
  AppendInBatches(model, rows, nullptr);
  EXPECT_EQ(model.rowCount(), 2001);
  model.Clear();
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace gw::app

namespace gw::app {
namespace {

// A clock that jumps 20 ms at every reading, as on a machine that is stopped
// and continued all the time: the pump is due at every check.
PumpPacer::Clock::time_point StalledNow() {
  // The function-local static starts at the clock's epoch and keeps advancing across every call in
  // the process, so readings only ever grow.
  static PumpPacer::Clock::time_point time;
  time += std::chrono::milliseconds(20);
  return time;
}

class PassPump : public EventPump {
 public:
  // Runs no events, so the stalled clock alone drives the fill's pacing.
  bool RunPending() override { return true; }
};

TEST(ResultModelFill, AStalledMachineDoesNotInsertAtEveryPump) {
  ResultModel model{ResultImages()};
  int insertions = 0;
  // Counts rowsInserted signals, one per insertion, which can be fewer than the pumps.
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  std::vector<ResultRow> rows(200'000, ResultRow{"W", 1, 1, RowImage::kWord});
  PassPump pump;
  // Passing StalledNow as the clock makes every reading 20 ms later than the one before.
  AppendInBatches(model, rows, &pump, &StalledNow);
  EXPECT_EQ(model.rowCount(), 200'000);
  // 781 pumps; each insertion adds at least a quarter of the rows listed.
  EXPECT_LE(insertions, 30);
}

}  // namespace
}  // namespace gw::app
