#pragma once
// The moves list as Qt sees it: a four-column table (word, points, place,
// leave) over the moves of the last move search, with a sort state and an
// arrow per column header, sorted by header clicks as the results list is.
#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "app/result_images.h"
#include "app/sorted_table_model.h"
#include "core/move_rows.h"

namespace gw::app {

class MoveModel : public SortedTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumnCount = kMoveColumnCount;

  // Starts empty, every sort state 0 and no header arrow; arrows come from images.
  explicit MoveModel(ImageList images, QObject* parent = nullptr);

  const std::vector<MoveRow>& Rows() const { return rows_; }
  // Replaces every row, in the order given.
  void SetRows(std::vector<MoveRow> rows);
  void Clear();

  // A header click: flips the column's sort state (a first click sorts
  // descending), shows its arrow alone and sorts the rows, selected rows
  // staying selected. An empty list stays as it is.
  void ClickHeader(int column);
  // A column's sort state (0 or 1) and its header arrow (-1 for none); 0 and -1
  // outside the columns.
  int ColumnTag(int column) const;
  int HeaderImage(int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // The word, its points, its place and the leave as text.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // "Word", "Points", "Place", "Leave", each with its header arrow.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // Selectable, never editable.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Column {
    int tag = 0;
    int image = -1;
  };
  void SortBy(int column);

  ImageList images_;
  std::vector<MoveRow> rows_;
  std::array<Column, kColumnCount> columns_{};
};

}  // namespace gw::app
