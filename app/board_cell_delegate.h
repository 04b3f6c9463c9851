#pragma once
// Paints board cells through the window's painting handler and gives each cell
// an editor that takes the cell's edit mask.
#include <QStyledItemDelegate>
#include <functional>

namespace gw::app {

class BoardView;

class BoardCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // The edit mask for the editor of a cell, in the notation of ToQtInputMask.
  using EditMask = std::function<QString(const QModelIndex&)>;

  // Paints each cell straight through view's drawing handler, with the view's
  // selection; view must outlive the delegate.
  BoardCellDelegate(const BoardView& view, EditMask edit_mask, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  // Gives the editor the start of the cell's text, no more than a cell can show:
  // a cell may hold megabytes, which the editor would otherwise take in whole.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // Places the editor as the style places a cell's text, measuring only the text
  // the editor is given.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  // Writes the editor's text only when the user changed it, so looking at a cell
  // whose text the mask cannot show leaves that text alone.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The start of the cell's text that its editor gets.
  QString EditorText(const QModelIndex& index) const;

  const BoardView& view_;
  EditMask edit_mask_;
};

}  // namespace gw::app
