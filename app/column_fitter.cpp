/*
 * Keeps one tree view column as wide as its contents whenever rows are inserted or the model
 * resets, never below its starting width, and stops once the user resizes it.
 */
#include "app/column_fitter.h"

#include <QHeaderView>

namespace gw::app {

ColumnFitter::ColumnFitter(QTreeView& view, int column)
    : QObject(&view), view_(view), column_(column), least_width_(view.columnWidth(column)) {
  connect(view.model(), &QAbstractItemModel::rowsInserted, this, &ColumnFitter::Fit);
  connect(view.model(), &QAbstractItemModel::modelReset, this, &ColumnFitter::Fit);
  connect(view.header(), &QHeaderView::sectionResized, this, [this](int section) {
    if (section == column_ && !fitting_) sized_by_user_ = true;
  });
}

void ColumnFitter::Fit() {
  if (sized_by_user_) return;
  // resizeColumnToContents emits sectionResized as well; fitting_ stops that from counting as a
  // resize by the user.
  fitting_ = true;
  view_.resizeColumnToContents(column_);
  if (view_.columnWidth(column_) < least_width_) view_.setColumnWidth(column_, least_width_);
  fitting_ = false;
}

}  // namespace gw::app
