#pragma once
// The default error display: every command runs inside one guard, so an error
// that the command does not handle ends that command, is shown in a message box
// and the program goes on.
#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/ui_services.h"

namespace gw::app {

// An error a command raises and does not handle itself, e.g. a file that cannot be opened.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text shown for an error: the error's text with a full stop appended when its
// last character comes after "." in code order; an empty text stays empty.
QString ErrorDisplayText(const QString& error_text);

// Shows error_text in a message box titled with the program title, with an error icon.
void ShowDefaultError(UiServices& services, const QString& error_text);

// Runs command; an exception it lets out ends it and goes to the default error display.
template <class Command>
void RunGuarded(UiServices& services, Command&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowDefaultError(services, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowDefaultError(services, QStringLiteral("Unknown error"));
  }
}

}  // namespace gw::app
