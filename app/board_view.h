#pragma once
// The board grid: 15x15 square cells, 20x20 pixels or larger as the grid's area
// allows, with one-pixel lines, painted
// cell by cell by the window, with two modes. In edit mode a cell is edited in
// place and the selection is the current cell; in inspect mode a press selects a
// cell, dragging or Shift+press selects a rectangle. The right button never
// changes the selection; every press is reported through mouseDown.
//
// The selection is the rectangle between the current cell and an anchor cell. A
// plain press or a key that moves the current cell brings the anchor along; in
// inspect mode dragging, Shift+press and Shift with a movement key move only the
// anchor, so the pressed cell stays current. Tab moves between cells and leaves
// the board after the last one; Ctrl+Tab leaves it from any cell.
#include <QFont>
#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "app/board_table_model.h"
#include "core/board_model.h"
#include "core/cell.h"

namespace gw::app {

class BoardView : public QTableView {
  Q_OBJECT
 public:
  static constexpr int kCellSize = 20;  // the least and the first cell size
  static constexpr int kLineWidth = 1;

  // Paints a whole cell: column, row, the cell's rectangle, whether it is selected.
  using DrawCellHandler =
      std::function<void(QPainter&, int column, int row, const QRect& cell, bool selected)>;
  // The edit mask for the editor of cell (column, row).
  using EditMaskHandler = std::function<QString(int column, int row)>;

  // Shows cells; starts in edit mode with cell (0, 0) current and selected.
  explicit BoardView(BoardTableModel* cells, QWidget* parent = nullptr);

  void SetDrawCellHandler(DrawCellHandler handler) { draw_cell_ = std::move(handler); }
  // The drawing handler the cell delegate paints through; empty before one is set.
  const DrawCellHandler& CellPainter() const { return draw_cell_; }
  void SetEditMaskHandler(EditMaskHandler handler) { edit_mask_ = std::move(handler); }

  BoardTableModel& Cells() const { return *cells_; }

  // The font of letters in cells of kCellSize; larger cells get it scaled with them.
  void SetLetterFont(const QFont& font);
  // The side of one cell in pixels, without the line after it.
  int CellSize() const;

  // Whether in-place editing is on (edit mode).
  bool Editing() const { return editing_; }
  // Switches in-place editing; an open cell editor keeps what was typed and closes.
  // The whole board repaints.
  void SetEditing(bool on);

  // The selection rectangle; it always holds the current cell.
  Selection CurrentSelection() const;
  // Selects the rectangle, its bottom-right cell becoming the current cell and its
  // top-left the anchor; throws CommandError when it is not a rectangle of board cells.
  void SetSelection(const Selection& selection);
  // Whether cell (column, row) lies inside the selection rectangle.
  bool IsSelected(int column, int row) const;

  // The in-place editor while a cell is being edited; nullptr otherwise.
  QLineEdit* CellEditor() const;

  using QTableView::edit;

 signals:
  // A mouse button went down at pos, in the grid's client coordinates.
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  // The Menu key or Shift+F10 was pressed on the board.
  void menuKeyPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Cells grow with the grid's area, square, and never below kCellSize.
  void resizeEvent(QResizeEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  // Tab at the last cell and Shift+Tab at the first leave the board.
  bool focusNextPrevChild(bool next) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void ApplyMode();
  void InspectPress(QPoint pos, bool shift);
  // Moves the anchor in inspect mode and selects up to it.
  void MoveAnchor(Cell cell);
  // The cell under pos; a position beside the board gives the nearest cell of its edge.
  Cell ClampedCellAt(QPoint pos) const;

  // Sets every row and column to side pixels plus the line, the letters scaled along.
  void ApplyCellSize(int side);

  BoardTableModel* cells_;
  QFont letter_font_;  // for cells of kCellSize
  DrawCellHandler draw_cell_;
  EditMaskHandler edit_mask_;
  Cell anchor_;  // the selection's corner opposite the current cell
  bool editing_ = true;
  bool press_on_current_ = false;
  bool open_after_release_ = false;  // a click on the current cell opens its editor
  bool dragging_ = false;
};

}  // namespace gw::app
