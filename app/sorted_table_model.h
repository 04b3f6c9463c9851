#pragma once
// A table model whose rows a header click sorts in place: the stable sort, and
// the view's selection and current row following their rows to the new places.
#include <QAbstractTableModel>
#include <algorithm>
#include <numeric>
#include <vector>

namespace gw::app {

class SortedTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

 protected:
  // Puts rows in the stable order of before(a, b) and tells the views, whose
  // selected and current rows go with their rows.
  template <class Row, class Before>
  void SortRowsInPlace(std::vector<Row>& rows, Before before) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return before(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
    });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    std::vector<int> new_row_of(rows.size());
    for (size_t to = 0; to < order.size(); ++to) {
      const auto from = static_cast<size_t>(order[to]);
      sorted.push_back(std::move(rows[from]));
      new_row_of[from] = static_cast<int>(to);
    }
    rows = std::move(sorted);
    FollowRows(new_row_of);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

 private:
  // Moves the views' persistent indexes: row r went to new_row_of[r].
  void FollowRows(const std::vector<int>& new_row_of) {
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
      after.append(index.isValid()
                       ? this->index(new_row_of[static_cast<size_t>(index.row())], index.column())
                       : index);
    changePersistentIndexList(before, after);
  }
};

}  // namespace gw::app
