#include "app/edit_mask.h"

namespace gw::app {
namespace {

// Qt's mask character for a classic one; a null character when c is a literal there.
QChar QtMaskChar(QChar c) {
  switch (c.unicode()) {
    case 'L':
      return u'A';
    case 'l':
      return u'a';
    case 'A':
      return u'N';
    case 'a':
      return u'n';
    case 'C':
      return u'X';
    case 'c':
      return u'x';
    case '0':
      return u'9';
    case '9':
      return u'0';
    case '>':
    case '<':
      return c;
    default:
      return QChar();
  }
}

// Characters that Qt would read as a mask character unless escaped.
bool IsQtMaskSyntax(QChar c) {
  return QStringLiteral("AaNnXx90Dd#HhBb><!;\\[]{}").contains(c);
}

QString Literal(QChar c) {
  return IsQtMaskSyntax(c) ? QString(u'\\') + c : QString(c);
}

}  // namespace

QString ToQtInputMask(const QString& edit_mask) {
  const QString mask = edit_mask.section(u';', 0, 0);
  QString qt;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u'\\' && i + 1 < mask.size()) {
      qt += Literal(mask[++i]);
    } else if (c == u'<' && i + 1 < mask.size() && mask[i + 1] == u'>') {
      qt += u'!';
      ++i;
    } else if (const QChar mapped = QtMaskChar(c); !mapped.isNull()) {
      qt += mapped;
    } else {
      qt += Literal(c);
    }
  }
  return qt;
}

}  // namespace gw::app
