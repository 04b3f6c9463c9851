#pragma once
// A single-line edit box as the window uses it: it reports when the user leaves
// it, and it leaves the cut, copy and paste keys to the window's Edit menu so
// that every clipboard access goes through the same commands.
#include <QLineEdit>

namespace gw::app {

class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

 signals:
  // The keyboard focus has moved to another control. A menu or popup opening, or
  // another window being activated, does not count: the user has not left the box.
  void exited();

 protected:
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace gw::app
