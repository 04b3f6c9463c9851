/*
 * Keeps the cell texts in one BoardModel and offers them to Qt as a kBoardSize-square table whose
 * rows are board rows, emitting dataChanged for every write. Typed edits arrive through setData,
 * which converts the text, stores it and reports a real change with cellEdited. SetBoard and Clear
 * repaint every cell and emit boardReplaced.
 */
#include "app/board_table_model.h"

#include "app/error_display.h"
#include "app/text_convert.h"

namespace gw::app {

void BoardTableModel::CheckCell(int column, int row) const {
  // Cell and SetCell both check first, so a bad index throws before the board is read or written.
  if (!OnBoard({column, row})) throw CommandError("Grid index out of range");
}

const std::string& BoardTableModel::Cell(int column, int row) const {
  CheckCell(column, row);
  return board_.Cell(column, row);
}

void BoardTableModel::SetCell(int column, int row, std::string text) {
  CheckCell(column, row);
  board_.SetCell(column, row, std::move(text));
  // Qt's index takes the row first, so cell (column, row) is index(row, column).
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void BoardTableModel::SetBoard(const BoardModel& board) {
  board_ = board;
  AllCellsChanged();
  emit boardReplaced();
}

void BoardTableModel::Clear() {
  board_.Clear();
  AllCellsChanged();
  emit boardReplaced();
}

// A reset would lose the view's current cell and selection, which outlive the cells.
void BoardTableModel::AllCellsChanged() {
  emit dataChanged(index(0, 0), index(kBoardSize - 1, kBoardSize - 1),
                   {Qt::DisplayRole, Qt::EditRole});
}

int BoardTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kBoardSize;
}

int BoardTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kBoardSize;
}

QVariant BoardTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return FromText(board_.Cell(index.column(), index.row()));
}

bool BoardTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Both texts are read back from the board after conversion, so storing the same text again, such
  // as retyping a cell's letter, emits no cellEdited.
  const QString before = FromText(board_.Cell(index.column(), index.row()));
  SetCell(index.column(), index.row(), ToText(value.toString()));
  const QString after = FromText(board_.Cell(index.column(), index.row()));
  if (after != before) emit cellEdited(index.column(), index.row(), before, after);
  return true;
}

Qt::ItemFlags BoardTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Whether a cell can be edited is the view's mode, not the cell's.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace gw::app
