#pragma once
// Everything the window asks of the desktop beyond its own widgets: message
// boxes, file dialogs, modal dialogs, help, the beep, the clipboard and popup
// menus. The window reaches them only through this interface, so tests put a
// recording fake in its place and nothing ever blocks on a dialog.
#include <QPoint>
#include <QString>

#include "core/message_icon.h"

class QDialog;
class QMenu;

namespace gw::app {

// What an open or save dialog starts from.
struct FileDialogRequest {
  QString filter;          // Qt filter text, e.g. "Gridset files (*.gam)"
  QString default_suffix;  // added to a typed name without an extension, e.g. "gam"
  QString initial_dir;     // the folder the dialog opens in
  QString initial_name;    // the name offered, usually the one chosen last time
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A modal message box with one OK button; returns once it is dismissed.
  virtual void ShowMessage(const QString& title, const QString& text, MessageIcon icon) = 0;

  // ShowMessage's box with a detail under the text that says why, such as the
  // system's reason for a failed write.
  virtual void ShowDetailedMessage(const QString& title, const QString& text, const QString& detail,
                                   MessageIcon icon) = 0;

  // The full path of the file chosen to open; empty when the user cancels.
  virtual QString AskOpenFileName(const FileDialogRequest& request) = 0;

  // The full path chosen to save to, without asking before replacing a file; empty on cancel.
  virtual QString AskSaveFileName(const FileDialogRequest& request) = 0;

  // Shows topic of help_file (a path) in the help viewer, which stays open beside the
  // window; false when the file cannot be read or holds no such topic.
  virtual bool ShowHelp(const QString& help_file, const QString& topic) = 0;

  // Shows dialog modally and returns once it is closed.
  virtual void ShowModal(QDialog& dialog) = 0;

  // The system's default beep.
  virtual void Beep() = 0;

  // The clipboard's plain text; empty when it holds none.
  virtual QString ClipboardText() = 0;

  // Puts text on the clipboard as plain text.
  virtual void SetClipboardText(const QString& text) = 0;

  // Opens menu at a screen position and returns without waiting for a choice.
  virtual void PopupMenu(QMenu& menu, const QPoint& global_pos) = 0;
};

}  // namespace gw::app
