#pragma once
// The board's cells as Qt sees them: a 15x15 table over the core BoardModel,
// which stays the one copy of the cell texts. Every write goes through here so
// that the view repaints what changed.
#include <QAbstractTableModel>
#include <string>

#include "core/board_model.h"

namespace gw::app {

class BoardTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit BoardTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The cell texts, for scoring and pattern reading.
  const BoardModel& Board() const { return board_; }

  // The text of cell (column, row); throws CommandError outside the board.
  const std::string& Cell(int column, int row) const;
  // Writes cell (column, row) and repaints it; throws CommandError outside the board.
  void SetCell(int column, int row, std::string text);
  // Replaces every cell and repaints the board.
  void SetBoard(const BoardModel& board);
  // Empties every cell and repaints the board.
  void Clear();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // Display and edit roles give the cell text; model rows are board rows.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The edit role writes the cell text as it comes from the cell editor.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The cell editor wrote a cell: its text before and after.
  void cellEdited(int column, int row, const QString& before, const QString& after);
  // SetBoard or Clear replaced every cell.
  void boardReplaced();

 private:
  void CheckCell(int column, int row) const;
  void AllCellsChanged();

  BoardModel board_;
};

}  // namespace gw::app
