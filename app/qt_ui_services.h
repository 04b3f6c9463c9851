#pragma once
// The desktop's own message boxes, dialogs, clipboard and beep behind UiServices.
#include "app/ui_services.h"

namespace gw::app {

class QtUiServices final : public UiServices {
 public:
  void ShowMessage(const QString& title, const QString& text, MessageIcon icon) override;
  QString AskOpenFileName(const FileDialogRequest& request) override;
  QString AskSaveFileName(const FileDialogRequest& request) override;
  // Opens the help file with the desktop's handler for its type; false when the
  // file is missing or nothing can open it. The topic cannot be passed on.
  bool ShowHelp(const QString& help_file, const QString& topic) override;
  void ShowModal(QDialog& dialog) override;
  void Beep() override;
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  void PopupMenu(QMenu& menu, const QPoint& global_pos) override;
};

}  // namespace gw::app
