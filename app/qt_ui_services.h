#pragma once
// The desktop's own message boxes, dialogs, clipboard and beep, and the program's
// help window, behind UiServices.
#include <memory>

#include "app/ui_services.h"

namespace gw::app {

class HelpWindow;

class QtUiServices final : public UiServices {
 public:
  QtUiServices();
  ~QtUiServices() override;

  void ShowMessage(const QString& title, const QString& text, MessageIcon icon) override;
  // The detail is the box's informative text, shown at once under the text.
  void ShowDetailedMessage(const QString& title, const QString& text, const QString& detail,
                           MessageIcon icon) override;
  QString AskOpenFileName(const FileDialogRequest& request) override;
  QString AskSaveFileName(const FileDialogRequest& request) override;
  // Shows the topic in the program's own help window, one for the whole run.
  bool ShowHelp(const QString& help_file, const QString& topic) override;
  void ShowModal(QDialog& dialog) override;
  void Beep() override;
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  void PopupMenu(QMenu& menu, const QPoint& global_pos) override;

 private:
  std::unique_ptr<HelpWindow> help_window_;
};

}  // namespace gw::app
