/*
 * Holds the moves of a search as rows of a four-column table and answers Qt's model queries from
 * them. SetRows and Clear reset the whole model. ClickHeader updates each column's sort state and
 * arrow image, tells views the headers changed, then sorts the rows in place with CompareMoveRows.
 * Display data is text for each column, and header arrows come from the image list given at
 * construction.
 */
#include "app/move_model.h"

#include "app/text_convert.h"
#include "core/result_sort.h"

namespace gw::app {
namespace {

const char* const kHeaders[MoveModel::kColumnCount] = {"Word", "Points", "Place", "Leave"};

bool IsColumn(int column) {
  return column >= 0 && column < MoveModel::kColumnCount;
}

}  // namespace

MoveModel::MoveModel(ImageList images, QObject* parent)
    : SortedTableModel(parent), images_(std::move(images)) {}

void MoveModel::SetRows(std::vector<MoveRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void MoveModel::Clear() {
  // Skips the reset when the list is already empty, so views are not reset for nothing.
  if (!rows_.empty()) SetRows({});
}

void MoveModel::ClickHeader(int column) {
  // Clicks on an empty list change neither the sort state nor the arrows.
  if (rows_.empty() || !IsColumn(column)) return;
  for (int other = 0; other < kColumnCount; ++other) {
    Column& entry = columns_[static_cast<size_t>(other)];
    if (other == column) {
      entry.tag = ClickedState(entry.tag);
      entry.image = ImageIndex(SortArrow(entry.tag));
    } else {
      // Only the clicked column keeps an arrow; every other column's image is cleared.
      entry.image = -1;
    }
  }
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  SortBy(column);
}

void MoveModel::SortBy(int column) {
  // state is the tag that ClickHeader has just flipped, so the comparison direction follows the
  // latest click.
  const int state = columns_[static_cast<size_t>(column)].tag;
  SortRowsInPlace(rows_, [&](const MoveRow& a, const MoveRow& b) {
    return CompareMoveRows(a, b, static_cast<MoveColumn>(column), state) < 0;
  });
}

int MoveModel::ColumnTag(int column) const {
  return IsColumn(column) ? columns_[static_cast<size_t>(column)].tag : 0;
}

int MoveModel::HeaderImage(int column) const {
  return IsColumn(column) ? columns_[static_cast<size_t>(column)].image : -1;
}

int MoveModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MoveModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant MoveModel::data(const QModelIndex& index, int role) const {
  // Rows beyond the vector and any role other than display text give an empty value.
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
  const MoveRow& row = rows_[static_cast<size_t>(index.row())];
  switch (static_cast<MoveColumn>(index.column())) {
    case MoveColumn::kWord:
      return FromText(row.move.Word());
    case MoveColumn::kPoints:
      return QString::number(row.move.points);
    case MoveColumn::kPlace:
      return FromText(row.place);
    case MoveColumn::kLeave:
      return FromText(row.leave);
  }
  // Reached only for a column number outside MoveColumn's values.
  return {};
}

QVariant MoveModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || !IsColumn(section)) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kHeaders[section]);
  if (role == Qt::DecorationRole && HeaderImage(section) >= 0)
    return images_.Image(HeaderImage(section));
  return {};
}

Qt::ItemFlags MoveModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace gw::app
