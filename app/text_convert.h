#pragma once
// The one place where the core's 8-bit texts meet Qt's strings. Latin-1 keeps
// every byte as one character, so a text survives the round trip unchanged.
#include <QString>
#include <string>
#include <string_view>

namespace gw::app {

// The 8-bit text of a core string as a Qt string, one character per byte.
inline QString FromText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The 8-bit text of a Qt string; characters beyond Latin-1 become "?".
inline std::string ToText(const QString& text) {
  return text.toLatin1().toStdString();
}

}  // namespace gw::app
