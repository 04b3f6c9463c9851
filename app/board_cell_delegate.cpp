#include "app/board_cell_delegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <optional>
#include <string_view>

#include "app/board_painting.h"
#include "app/board_view.h"
#include "app/edit_box.h"
#include "app/edit_mask.h"
#include "app/text_convert.h"

namespace gw::app {
namespace {

// The hint for the view when a key ends an edit; nullopt for any other event.
std::optional<QAbstractItemDelegate::EndEditHint> EndingKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return std::nullopt;
  switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Tab:
      return QAbstractItemDelegate::EditNextItem;
    case Qt::Key_Backtab:
      return QAbstractItemDelegate::EditPreviousItem;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QAbstractItemDelegate::SubmitModelCache;
    default:
      return std::nullopt;
  }
}

}  // namespace

BoardCellDelegate::BoardCellDelegate(const BoardView& view, EditMask edit_mask, QObject* parent)
    : QStyledItemDelegate(parent), view_(view), edit_mask_(std::move(edit_mask)) {}

void BoardCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const BoardView::DrawCellHandler& draw_cell = view_.CellPainter();
  if (!draw_cell) return;
  painter->save();
  draw_cell(*painter, index.column(), index.row(), option.rect,
            view_.IsSelected(index.column(), index.row()));
  painter->restore();
}

QWidget* BoardCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& index) const {
  auto* editor = new EditBox(parent);
  editor->setFrame(false);
  editor->setInputMask(ToQtInputMask(edit_mask_(index)));
  return editor;
}

QString BoardCellDelegate::EditorText(const QModelIndex& index) const {
  const std::string_view text = view_.Cells().Cell(index.column(), index.row());
  return FromText(text.substr(0, kMaxPaintedChars));
}

void BoardCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line == nullptr) {
    QStyledItemDelegate::setEditorData(editor, index);
    return;
  }
  line->setText(EditorText(index));
}

void BoardCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
  // A cell has nothing but its text, so the view's option and the editor's text
  // are all the style needs; the base class would lay out the whole cell text.
  QStyleOptionViewItem item = option;
  item.features |= QStyleOptionViewItem::HasDisplay;
  item.text = EditorText(index);
  const QStyle* style = option.widget != nullptr ? option.widget->style() : editor->style();
  editor->setGeometry(style->subElementRect(QStyle::SE_ItemViewItemText, &item, option.widget));
}

void BoardCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
  const auto* line = qobject_cast<QLineEdit*>(editor);
  if (line != nullptr && !line->isModified()) return;
  QStyledItemDelegate::setModelData(editor, model, index);
}

bool BoardCellDelegate::eventFilter(QObject* object, QEvent* event) {
  // A cell emptied in its editor does not satisfy a one-letter mask, and Qt would
  // then keep the editor open or drop the edit. An empty cell is an ordinary board
  // state, so the emptied text is stored like a letter.
  auto* line = qobject_cast<QLineEdit*>(object);
  if (line != nullptr && line->text().isEmpty() && line->isModified()) {
    if (const auto hint = EndingKey(*event)) {
      emit commitData(line);
      emit closeEditor(line, *hint);
      return true;
    }
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      emit commitData(line);
      emit closeEditor(line, NoHint);
      return false;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace gw::app
