#pragma once
// The list of the Moves page: a report list whose Enter key and double-click
// ask for the current move to be placed.
#include <QTreeView>

namespace gw::app {

class MoveView : public QTreeView {
  Q_OBJECT
 public:
  // Whole rows selected, nothing editable, header clicks left to the window.
  explicit MoveView(QWidget* parent = nullptr);

 signals:
  // Enter or a double-click on a row: place the move of that row.
  void placeRequested(int row);

 protected:
  // Enter on the current row asks for it to be placed and goes no further, so
  // the window's default button is not pressed as well.
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace gw::app
