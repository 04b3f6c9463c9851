#pragma once
// The default error display: every command runs inside one guard, so an error
// that the command does not handle ends that command, is shown in a message box
// and the program goes on.
#include <QString>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ui_services.h"

namespace gw::app {

// An error a command raises and does not handle itself, e.g. a file that cannot be opened.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // An error whose message box also says why under its text; both in the local
  // 8-bit encoding.
  CommandError(const std::string& text, std::string detail)
      : std::runtime_error(text), detail_(std::move(detail)) {}

  // Why the error happened, e.g. "No space left on device"; empty when not known.
  const std::string& Detail() const noexcept { return detail_; }

 private:
  std::string detail_;
};

// The text shown for an error: the error's text with a full stop appended when its
// last character comes after "." in code order; an empty text stays empty.
QString ErrorDisplayText(const QString& error_text);

// Shows error_text in a message box titled with the program title, with an error
// icon, and detail under it when there is one.
void ShowDefaultError(UiServices& services, const QString& error_text,
                      const QString& detail = QString());

// The error text when a command runs out of memory.
inline constexpr char kOutOfMemoryText[] = "Out of memory";

// Runs command; an exception it lets out ends it and goes to the default error display.
template <class Command>
void RunGuarded(UiServices& services, Command&& command) {
  try {
    command();
  } catch (const CommandError& error) {
    ShowDefaultError(services, QString::fromLocal8Bit(error.what()),
                     QString::fromLocal8Bit(error.Detail()));
  } catch (const std::bad_alloc&) {
    // What the command held is freed by now, so the box itself can be shown.
    ShowDefaultError(services, QString::fromLatin1(kOutOfMemoryText));
  } catch (const std::exception& error) {
    ShowDefaultError(services, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowDefaultError(services, QStringLiteral("Unknown error"));
  }
}

}  // namespace gw::app
