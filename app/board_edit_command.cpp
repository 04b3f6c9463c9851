/*
 * Replays one board step through the table model: undo writes every cell's before text and redo
 * its after text, each cell repainting as it is written, and the rack box follows only when one is
 * set.
 */
#include "app/board_edit_command.h"

namespace gw::app {

BoardEditCommand::BoardEditCommand(BoardTableModel& cells, std::vector<CellChange> changes,
                                   RackChange rack, const QString& caption, bool already_done)
    : QUndoCommand(caption),
      cells_(cells),
      changes_(std::move(changes)),
      rack_(std::move(rack)),
      skip_redo_(already_done) {}

void BoardEditCommand::undo() {
  for (const CellChange& change : changes_)
    cells_.SetCell(change.cell.column, change.cell.row, change.before);
  if (rack_.box != nullptr) rack_.box->setText(rack_.before);
}

void BoardEditCommand::redo() {
  // Cleared here, so only the redo made on push is skipped and every later redo writes again.
  if (skip_redo_) {
    skip_redo_ = false;
    return;
  }
  for (const CellChange& change : changes_)
    cells_.SetCell(change.cell.column, change.cell.row, change.after);
  if (rack_.box != nullptr) rack_.box->setText(rack_.after);
}

}  // namespace gw::app
