/*
 * Turns a real loss of keyboard focus into the exited signal and passes the cut, copy and paste
 * shortcuts on to the window instead of letting the line edit take them.
 */
#include "app/edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace gw::app {
namespace {
bool IsClipboardKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Copy) ||
         key.matches(QKeySequence::Paste);
}
}  // namespace

bool EditBox::event(QEvent* event) {
  // Not claiming the key lets the window's menu shortcut handle it.
  if (event->type() == QEvent::ShortcutOverride &&
      IsClipboardKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  // The base handler runs first, so the line edit has finished its own focus-out work before
  // anything connected to exited reacts.
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
      reason != Qt::MenuBarFocusReason)
    emit exited();
}

}  // namespace gw::app
