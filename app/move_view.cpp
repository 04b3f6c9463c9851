/*
 * Sets up a read-only list that selects one whole row at a time. Enter on the current row, or a
 * double-click on a row, becomes placeRequested with that row number. Other keys, and clicks off
 * any row, go on to QTreeView's own handling.
 */
#include "app/move_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace gw::app {

MoveView::MoveView(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setContextMenuPolicy(Qt::CustomContextMenu);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setSortIndicatorShown(false);
  header()->setStretchLastSection(false);
}

void MoveView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Other keys, and Enter with no current row, keep the list's normal behaviour.
  if (!enter || !currentIndex().isValid()) {
    QTreeView::keyPressEvent(event);
    return;
  }
  emit placeRequested(currentIndex().row());
  event->accept();
}

void MoveView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) {
    QTreeView::mouseDoubleClickEvent(event);
    return;
  }
  emit placeRequested(index.row());
  event->accept();
}

}  // namespace gw::app
