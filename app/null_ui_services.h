#pragma once
// Services that show nothing and answer every question with "no": for
// benchmarks and for tests that only care about one service, which they override.
#include "app/ui_services.h"

namespace gw::app {

class NullUiServices : public UiServices {
 public:
  void ShowMessage(const QString&, const QString&, MessageIcon) override {}
  void ShowDetailedMessage(const QString&, const QString&, const QString&, MessageIcon) override {}
  QString AskOpenFileName(const FileDialogRequest&) override { return {}; }
  QString AskSaveFileName(const FileDialogRequest&) override { return {}; }
  bool ShowHelp(const QString&, const QString&) override { return false; }
  void ShowModal(QDialog&) override {}
  void Beep() override {}
  QString ClipboardText() override { return {}; }
  void SetClipboardText(const QString&) override {}
  void PopupMenu(QMenu&, const QPoint&) override {}
};

}  // namespace gw::app
