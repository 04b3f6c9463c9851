#include "app/qt_ui_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "app/help_window.h"

namespace gw::app {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// The window a dialog belongs over, so that it opens centred on it: the active
// window, else the program's main window when no window is active.
QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) return window;
  return nullptr;
}

// Runs a file dialog of the given mode; empty text when it is cancelled.
QString AskFileName(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(DialogParent(), QString(), request.initial_dir, request.filter);
  dialog.setAcceptMode(mode);
  // An open dialog does not insist that the chosen file exists; opening it reports that.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.default_suffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.initial_name.isEmpty())
    dialog.selectFile(QFileInfo(request.initial_name).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QtUiServices::QtUiServices() = default;
QtUiServices::~QtUiServices() = default;

void QtUiServices::ShowMessage(const QString& title, const QString& text, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok, DialogParent());
  box.exec();
}

void QtUiServices::ShowDetailedMessage(const QString& title, const QString& text,
                                       const QString& detail, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setInformativeText(detail);
  box.exec();
}

QString QtUiServices::AskOpenFileName(const FileDialogRequest& request) {
  return AskFileName(request, QFileDialog::AcceptOpen);
}

QString QtUiServices::AskSaveFileName(const FileDialogRequest& request) {
  return AskFileName(request, QFileDialog::AcceptSave);
}

bool QtUiServices::ShowHelp(const QString& help_file, const QString& topic) {
  if (!help_window_) help_window_ = std::make_unique<HelpWindow>();
  return help_window_->ShowTopic(help_file, topic);
}

void QtUiServices::ShowModal(QDialog& dialog) {
  dialog.exec();
}

void QtUiServices::Beep() {
  QApplication::beep();
}

QString QtUiServices::ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

void QtUiServices::SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

void QtUiServices::PopupMenu(QMenu& menu, const QPoint& global_pos) {
  menu.popup(global_pos);
}

}  // namespace gw::app
