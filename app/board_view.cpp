/*
 * Shows the board model as a grid of square cells that grow with the widget, in two modes:
 * editing, where Qt's own selection and editors work on one cell, and inspecting, where presses,
 * drags and shifted movement keys stretch a rectangle. The rectangle runs from the current cell to
 * an anchor held apart from Qt's selection; CurrentSelection derives it from both, and the cell
 * delegate paints through IsSelected, so each change to either is followed by a viewport update.
 * SetEditing switches modes and commits any open editor first.
 */
#include "app/board_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/board_cell_delegate.h"
#include "app/error_display.h"

namespace gw::app {
namespace {

constexpr int kLastCell = kBoardSize - 1;

bool IsBoardIndex(int i) {
  return i >= 0 && i <= kLastCell;
}

// Both headers get the same fixed sections, so cells stay square; a minimum of 1 lets a section
// take whatever size is given.
void SetUpHeader(QHeaderView& header) {
  header.hide();
  header.setMinimumSectionSize(1);
  // A section holds the cell and the line after it.
  header.setDefaultSectionSize(BoardView::kCellSize + BoardView::kLineWidth);
  header.setSectionResizeMode(QHeaderView::Fixed);
  header.setSectionsMovable(false);
}

// Where a movement key takes a cell; nothing for other keys.
std::optional<Cell> MovedCell(Cell cell, int key) {
  // Arrows step one cell and stop at the edge; Home and End go to the ends of the row, PageUp and
  // PageDown to the ends of the column.
  switch (key) {
    case Qt::Key_Left:
      return Cell{std::max(cell.column - 1, 0), cell.row};
    case Qt::Key_Right:
      return Cell{std::min(cell.column + 1, kLastCell), cell.row};
    case Qt::Key_Up:
      return Cell{cell.column, std::max(cell.row - 1, 0)};
    case Qt::Key_Down:
      return Cell{cell.column, std::min(cell.row + 1, kLastCell)};
    case Qt::Key_Home:
      return Cell{0, cell.row};
    case Qt::Key_End:
      return Cell{kLastCell, cell.row};
    case Qt::Key_PageUp:
      return Cell{cell.column, 0};
    case Qt::Key_PageDown:
      return Cell{cell.column, kLastCell};
    default:
      return std::nullopt;
  }
}

}  // namespace

// letter_font_ stays the unscaled base; the widget's own font is the copy scaled to the cell size.
BoardView::BoardView(BoardTableModel* cells, QWidget* parent)
    : QTableView(parent), cells_(cells), letter_font_(font()) {
  setModel(cells_);
  // The delegate asks this view for each cell's mask through the lambda, so the mask handler is
  // read at each edit; with no handler the editor gets an empty mask.
  setItemDelegate(new BoardCellDelegate(
      *this,
      [this](const QModelIndex& index) {
        return edit_mask_ ? edit_mask_(index.column(), index.row()) : QString();
      },
      this));
  SetUpHeader(*horizontalHeader());
  SetUpHeader(*verticalHeader());
  setShowGrid(true);
  setWordWrap(false);
  setTabKeyNavigation(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Outside the cells the board shows the window's own face colour.
  setBackgroundRole(QPalette::Window);
  viewport()->setBackgroundRole(QPalette::Window);

  // Each new current cell also becomes the anchor, so a plain click or move collapses the
  // rectangle to that cell; SetSelection and InspectPress set the anchor afterwards to widen it.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) anchor_ = {current.column(), current.row()};
            viewport()->update();
          });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
          qOverload<>(&QWidget::update));

  selectionModel()->setCurrentIndex(cells_->index(0, 0), QItemSelectionModel::ClearAndSelect);
  ApplyMode();
}

void BoardView::SetLetterFont(const QFont& font) {
  letter_font_ = font;
  ApplyCellSize(CellSize());
}

// Read back from the header, so it is the side in force rather than kCellSize.
int BoardView::CellSize() const {
  return horizontalHeader()->defaultSectionSize() - kLineWidth;
}

void BoardView::resizeEvent(QResizeEvent* event) {
  // The area without scroll bars, so that showing or hiding them never feeds back.
  const QSize area = maximumViewportSize();
  // Example: a 480-pixel side over 15 cells gives 32 per section, less the line width for the
  // cell; the max with kCellSize keeps cells from shrinking, so a small window scrolls instead.
  const int fitting = std::min(area.width(), area.height()) / kBoardSize - kLineWidth;
  ApplyCellSize(std::max(fitting, kCellSize));
  QTableView::resizeEvent(event);
}

void BoardView::ApplyCellSize(int side) {
  QFont scaled = letter_font_;
  // The font scales by side / kCellSize in the unit it was set in; multiplying first keeps the
  // pixel size exact up to truncation, e.g. 16 px at side 45 and kCellSize 30 gives 24.
  if (letter_font_.pixelSize() > 0)
    scaled.setPixelSize(letter_font_.pixelSize() * side / kCellSize);
  else
    scaled.setPointSizeF(letter_font_.pointSizeF() * side / kCellSize);
  if (font() != scaled) setFont(scaled);
  // The font is applied before this check, so a new letter font at an unchanged cell size still
  // takes effect.
  if (side == CellSize()) return;
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setDefaultSectionSize(side + kLineWidth);
    // Sections already laid out keep their own size, so each is resized as well as the default.
    for (int i = 0; i < kBoardSize; ++i) header->resizeSection(i, side + kLineWidth);
  }
}

void BoardView::SetEditing(bool on) {
  // Leaving edit mode commits and closes an open editor, so the typed text reaches the model
  // before the edit triggers are turned off.
  if (QLineEdit* editor = CellEditor(); editor != nullptr && !on) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  editing_ = on;
  // A drag begun in the other mode must not carry over.
  dragging_ = false;
  ApplyMode();
  viewport()->update();
}

void BoardView::ApplyMode() {
  // Editing: one cell, opened by a click on the current cell, a double click or a key; inspecting:
  // a contiguous rectangle and no editor at all.
  if (editing_) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  } else {
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
}

Selection BoardView::CurrentSelection() const {
  const QModelIndex current = currentIndex();
  // With no current index the anchor stands for both corners. Example: current (3, 9) and anchor
  // (7, 2) give left 3, top 2, right 7, bottom 9.
  const Cell cell = current.isValid() ? Cell{current.column(), current.row()} : anchor_;
  return {std::min(cell.column, anchor_.column), std::min(cell.row, anchor_.row),
          std::max(cell.column, anchor_.column), std::max(cell.row, anchor_.row)};
}

void BoardView::SetSelection(const Selection& selection) {
  const bool valid = IsBoardIndex(selection.left) && IsBoardIndex(selection.top) &&
                     IsBoardIndex(selection.right) && IsBoardIndex(selection.bottom) &&
                     selection.left <= selection.right && selection.top <= selection.bottom;
  if (!valid) throw CommandError("Grid index out of range");
  // Moving the current cell resets the anchor through currentChanged, so anchor_ is set only after
  // this call.
  selectionModel()->setCurrentIndex(cells_->index(selection.bottom, selection.right),
                                    QItemSelectionModel::NoUpdate);
  anchor_ = {selection.left, selection.top};
  selectionModel()->select(QItemSelection(cells_->index(selection.top, selection.left),
                                          cells_->index(selection.bottom, selection.right)),
                           QItemSelectionModel::ClearAndSelect);
  viewport()->update();
}

// Reads the anchor rectangle rather than Qt's selection model, so painting follows
// CurrentSelection.
bool BoardView::IsSelected(int column, int row) const {
  const Selection box = CurrentSelection();
  return column >= box.left && column <= box.right && row >= box.top && row <= box.bottom;
}

QLineEdit* BoardView::CellEditor() const {
  if (state() != QAbstractItemView::EditingState) return nullptr;
  return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

Cell BoardView::ClampedCellAt(QPoint pos) const {
  // Off the grid columnAt and rowAt give -1; each axis then clamps on its own, before the first
  // cell to 0 and past the last to kLastCell.
  const auto clamp = [](int at, int x) { return at >= 0 ? at : (x < 0 ? 0 : kLastCell); };
  return {clamp(columnAt(pos.x()), pos.x()), clamp(rowAt(pos.y()), pos.y())};
}

void BoardView::MoveAnchor(Cell cell) {
  anchor_ = cell;
  // The rectangle from the current cell and the new anchor replaces Qt's selection as one range.
  const Selection box = CurrentSelection();
  selectionModel()->select(
      QItemSelection(cells_->index(box.top, box.left), cells_->index(box.bottom, box.right)),
      QItemSelectionModel::ClearAndSelect);
  viewport()->update();
}

void BoardView::InspectPress(QPoint pos, bool shift) {
  const QModelIndex pressed = indexAt(pos);
  if (!pressed.isValid()) return;
  // Shift keeps the current cell, so the press moves only the far corner; a plain press moves
  // both, giving a one-cell rectangle.
  if (!shift) selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
  MoveAnchor({pressed.column(), pressed.row()});
  dragging_ = true;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Other buttons are swallowed in both modes, yet every press is still reported through
  // mouseDown.
  if (event->button() != Qt::LeftButton) {
    event->accept();
  } else if (editing_) {
    // Recorded before Qt moves the current cell, so edit() can tell a click on the cell that was
    // already current.
    press_on_current_ = indexAt(pos) == currentIndex();
    QTableView::mousePressEvent(event);
  } else {
    InspectPress(pos, event->modifiers() & Qt::ShiftModifier);
    event->accept();
  }
  emit mouseDown(event->button(), event->modifiers(), pos);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  if (editing_ && (event->buttons() & Qt::LeftButton)) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  // Dragging grows the rectangle from the fixed current cell to the cell under the pointer,
  // clamped to the board.
  if (!editing_ && dragging_ && (event->buttons() & Qt::LeftButton))
    MoveAnchor(ClampedCellAt(event->position().toPoint()));
  event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  if (!editing_ || event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  QTableView::mouseReleaseEvent(event);
  // std::exchange reads and clears the flag together, so the editor opens once per qualifying
  // click.
  if (std::exchange(open_after_release_, false))
    QTableView::edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (editing_ && event->button() == Qt::LeftButton) {
    QTableView::mouseDoubleClickEvent(event);
    return;
  }
  // Otherwise the second press is a press like the first.
  mousePressEvent(event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  // The board as a whole is never copied; the Edit menu decides what Copy does.
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
    // Ignored rather than handled by the table, so the key goes on to the parent widgets.
    event->ignore();
    return;
  }
  // The context-menu key and Shift+F10 are reported to the window, since the board itself shows no
  // context menu.
  if (event->key() == Qt::Key_Menu ||
      (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
    emit menuKeyPressed();
    event->accept();
    return;
  }
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  // Plain Tab moves between cells, so Ctrl+Tab leaves the board; calling the scroll area's version
  // skips this view's own focusNextPrevChild.
  if (tab && (event->modifiers() & Qt::ControlModifier)) {
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    QAbstractScrollArea::focusNextPrevChild(!back);
    event->accept();
    return;
  }
  // In inspecting, Shift with a movement key moves only the anchor, so the rectangle grows or
  // shrinks around the current cell; without Shift Qt moves the current cell and the anchor
  // follows it.
  if (!editing_ && (event->modifiers() & Qt::ShiftModifier)) {
    if (const auto cell = MovedCell(anchor_, event->key())) {
      MoveAnchor(*cell);
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

bool BoardView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // A click opens the editor only on the cell that was already the current one. Qt
  // would open it only after the double-click interval and drop the keys typed
  // meanwhile, so it opens as soon as the release is handled.
  if (trigger == QAbstractItemView::SelectedClicked) {
    open_after_release_ = press_on_current_;
    return open_after_release_;
  }
  return QTableView::edit(index, trigger, event);
}

bool BoardView::focusNextPrevChild(bool next) {
  // Tab off the bottom-right cell or Backtab off the top-left one leaves the board instead of
  // wrapping; with an editor open Qt's cell-to-cell movement still runs.
  const QModelIndex edge = next ? cells_->index(kLastCell, kLastCell) : cells_->index(0, 0);
  if (state() != QAbstractItemView::EditingState && currentIndex() == edge)
    return QAbstractScrollArea::focusNextPrevChild(next);
  return QTableView::focusNextPrevChild(next);
}

QItemSelectionModel::SelectionFlags BoardView::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
  // Nothing toggles single cells in or out of the rectangle, and a key that moves the
  // current cell moves the selection with it.
  if (flags & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
    return QItemSelectionModel::ClearAndSelect;
  if (flags == QItemSelectionModel::NoUpdate && event != nullptr &&
      event->type() == QEvent::KeyPress)
    return QItemSelectionModel::ClearAndSelect;
  // Any other command, such as a plain ClearAndSelect or a shifted extension, passes through
  // unchanged.
  return flags;
}

}  // namespace gw::app
