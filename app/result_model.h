#pragma once
// The results list as Qt sees it: a three-column table (word, points, length)
// over the rows the searches produce, with a picture at the start of each row,
// a picture and a sort state per column header, and sorting of the whole list
// in one go.
#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "app/result_images.h"
#include "app/sorted_table_model.h"
#include "core/board_model.h"
#include "core/direction.h"
#include "core/event_pump.h"
#include "core/result_row.h"

namespace gw::app {

class ResultModel : public SortedTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumnCount = 3;
  // A header without a picture.
  static constexpr int kNoImage = -1;

  // Starts empty, every sort state 0, the sort-down arrow on the "Word" header;
  // pictures are looked up in images.
  explicit ResultModel(ImageList images, QObject* parent = nullptr);

  const std::vector<ResultRow>& Rows() const { return rows_; }

  // The board segment whose pattern the listed words were found for.
  struct Segment {
    Selection selection;
    Direction direction = Direction::kAcross;
  };
  // Set by a pattern inspection after its rows; empty for every other list.
  const std::optional<Segment>& FoundFor() const { return found_for_; }
  void SetFoundFor(const Segment& segment) { found_for_ = segment; }

  // Removes every row and forgets the segment they were found for.
  void Clear();
  // Moves rows to the end of the list, in order, in one insertion.
  void Append(std::span<ResultRow> rows);
  // Orders the whole list by compare (negative: first before second), keeping
  // rows that compare equal in their order; selected rows stay selected.
  void Sort(const std::function<int(const ResultRow&, const ResultRow&)>& compare);

  // The sort state a column keeps between header clicks (0 or 1); columns out of
  // range throw CommandError.
  int ColumnTag(int column) const;
  void SetColumnTag(int column, int tag);
  // The picture in a column's header, kNoImage for none; columns out of range
  // throw CommandError.
  int HeaderImage(int column) const;
  void SetHeaderImage(int column, int image);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // The word, its points and its length as decimal text; the row picture before the word.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // "Word", "Points", "Length", each with its header picture.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // Selectable, never editable.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Column {
    int tag = 0;
    int image = kNoImage;
  };
  Column& ColumnAt(int column);
  const Column& ColumnAt(int column) const;

  ImageList images_;
  std::vector<ResultRow> rows_;
  std::optional<Segment> found_for_;
  std::array<Column, kColumnCount> columns_{};
};

// Appends rows to the list in order. The rows go in in batches, just before the
// pump runs (about every 10 ms of work, clock read by now), once they number a
// quarter of the rows listed; a null pump puts them in all at once.
void AppendInBatches(ResultModel& model, std::vector<ResultRow> rows, EventPump* pump,
                     PumpPacer::Now now = &PumpPacer::Clock::now);

}  // namespace gw::app
