#pragma once
// One step of Edit › Undo and Redo: some board cells and, for a placed move,
// the rack text, each with its text before and after the step.
#include <QLineEdit>
#include <QString>
#include <QUndoCommand>
#include <string>
#include <vector>

#include "app/board_table_model.h"
#include "core/cell.h"

namespace gw::app {

struct CellChange {
  Cell cell;
  std::string before;
  std::string after;
};

// The rack box's text around a step; a step with no rack leaves the box alone.
struct RackChange {
  QLineEdit* box = nullptr;
  QString before;
  QString after;
};

class BoardEditCommand : public QUndoCommand {
 public:
  // A step already carried out, as a cell edit typed into the board is: the
  // first redo, which the undo stack makes on push, changes nothing.
  static constexpr bool kAlreadyDone = true;

  BoardEditCommand(BoardTableModel& cells, std::vector<CellChange> changes, RackChange rack,
                   const QString& caption, bool already_done = false);

  // Writes every cell's text before the step, and the rack's.
  void undo() override;
  // Writes every cell's text after the step, and the rack's.
  void redo() override;

 private:
  BoardTableModel& cells_;
  std::vector<CellChange> changes_;
  RackChange rack_;
  bool skip_redo_;
};

}  // namespace gw::app
