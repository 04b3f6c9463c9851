// Edit > Undo and Redo: placements and cell edits of the board, one step each.
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/text_convert.h"

namespace gw::app {

// Text boxes keep their own undo history, so a focused box that can undo takes the step; only
// otherwise does the board's stack undo its last step.
void TForm1::Undo1Click() {
  QLineEdit* box = FocusedEditBox();
  if (box != nullptr && box->isUndoAvailable()) {
    box->undo();
    return;
  }
  ui_->UndoStack->undo();
}

// Redo checks the focused text box first, in the same order as undo.
void TForm1::Redo1Click() {
  QLineEdit* box = FocusedEditBox();
  if (box != nullptr && box->isRedoAvailable()) {
    box->redo();
    return;
  }
  ui_->UndoStack->redo();
}

void TForm1::RecordCellEdit(int column, int row, const QString& before, const QString& after) {
  // Each call holds a single cell's change, so every cell edit becomes its own undo step.
  std::vector<CellChange> change{{{column, row}, ToText(before), ToText(after)}};
  ui_->UndoStack->push(new BoardEditCommand(BoardCells(), std::move(change), {},
                                            QStringLiteral("Edit cell"),
                                            BoardEditCommand::kAlreadyDone));
}

}  // namespace gw::app
