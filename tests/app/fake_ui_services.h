#pragma once
// A UiServices that records what the window asks for and never blocks.
#include <QDialog>
#include <QMenu>
#include <QString>
#include <deque>
#include <ostream>
#include <vector>

#include "app/ui_services.h"

namespace gw::app::testing {

struct ShownMessage {
  QString title;
  QString text;
  MessageIcon icon;
  bool operator==(const ShownMessage&) const = default;
};

// Shows a message as its title, text and icon when a test fails.
inline void PrintTo(const ShownMessage& message, std::ostream* out) {
  *out << "{\"" << message.title.toStdString() << "\", \"" << message.text.toStdString()
       << "\", icon " << static_cast<int>(message.icon) << "}";
}

struct OpenedPopup {
  QMenu* menu;
  QPoint global_pos;
};

class FakeUiServices final : public UiServices {
 public:
  void ShowMessage(const QString& title, const QString& text, MessageIcon icon) override {
    messages.push_back({title, text, icon});
    message_details.emplace_back();
  }
  void ShowDetailedMessage(const QString& title, const QString& text, const QString& detail,
                           MessageIcon icon) override {
    messages.push_back({title, text, icon});
    message_details.push_back(detail);
  }
  QString AskOpenFileName(const FileDialogRequest& request) override { return Answer(request); }
  QString AskSaveFileName(const FileDialogRequest& request) override { return Answer(request); }
  bool ShowHelp(const QString& help_file, const QString& topic) override {
    help_requests.push_back(help_file + '#' + topic);
    return help_answer;
  }
  // Records the dialog and returns at once, leaving it as it was.
  void ShowModal(QDialog& dialog) override { modal_dialogs.push_back(&dialog); }
  void Beep() override { ++beeps; }
  QString ClipboardText() override { return clipboard; }
  void SetClipboardText(const QString& text) override {
    clipboard = text;
    ++clipboard_writes;
  }
  void PopupMenu(QMenu& menu, const QPoint& global_pos) override {
    popups.push_back({&menu, global_pos});
  }

  std::vector<ShownMessage> messages;
  std::vector<QString> message_details;  // one for each message; empty when it had none
  std::vector<FileDialogRequest> file_requests;
  std::deque<QString> file_answers;  // answered in order; empty means cancelled
  std::vector<QString> help_requests;
  bool help_answer = true;
  std::vector<QDialog*> modal_dialogs;
  int beeps = 0;
  QString clipboard;
  int clipboard_writes = 0;
  std::vector<OpenedPopup> popups;

 private:
  QString Answer(const FileDialogRequest& request) {
    file_requests.push_back(request);
    if (file_answers.empty()) return {};
    QString answer = file_answers.front();
    file_answers.pop_front();
    return answer;
  }
};

}  // namespace gw::app::testing
