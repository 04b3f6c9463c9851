#include "app/menu_access_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace gw::app {
namespace {

// The letters after each single "&" of caption, upper-cased; "&&" marks none.
QString MarkedLetters(const QString& caption) {
  QString letters;
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) letters += caption[i + 1].toUpper();
    ++i;
  }
  return letters;
}

// The first enabled item of menu whose caption marks letter at a place in its
// marked letters that pick selects: Qt's own access key is place 0.
QAction* ItemMarking(const QMenu& menu, QChar letter, bool first_place) {
  for (QAction* item : menu.actions()) {
    if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
    const qsizetype place = MarkedLetters(item->text()).indexOf(letter);
    if (place >= 0 && (place == 0) == first_place) return item;
  }
  return nullptr;
}

class AccessKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || (key->modifiers() & ~Qt::AltModifier)) return false;
    const QChar letter = key->text().front().toUpper();
    if (ItemMarking(*menu, letter, true) != nullptr) return false;  // the menu's own choice
    QAction* item = ItemMarking(*menu, letter, false);
    if (item == nullptr) return false;
    // Enter on the active item closes the whole menu chain and triggers the item,
    // the path a first marked letter takes.
    menu->setActiveAction(item);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
    return true;
  }
};

}  // namespace

void AcceptEveryAccessKey(QMenu& menu) {
  menu.installEventFilter(new AccessKeyFilter(&menu));
}

}  // namespace gw::app
