#include "app/radio_group.h"

#include <QRadioButton>

namespace gw::app {
namespace {
constexpr int kItemHeight = 17;
constexpr int kIndent = 8;
constexpr int kTopGap = 4;
}  // namespace

RadioGroup::RadioGroup(const QStringList& captions, QWidget* parent) : QGroupBox(parent) {
  for (int i = 0; i < captions.size(); ++i)
    buttons_.addButton(new QRadioButton(captions[i], this), i);
  SetItemIndex(0);
  PlaceItems();
}

void RadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* item = buttons_.button(index)) {
    item->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last button by itself.
  buttons_.setExclusive(false);
  for (QAbstractButton* item : buttons_.buttons()) item->setChecked(false);
  buttons_.setExclusive(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceItems();
}

// The items share the height below the frame's top edge evenly, each centred in its share.
void RadioGroup::PlaceItems() {
  const int count = ItemCount();
  if (count == 0) return;
  const int share = (height() - kTopGap) / count;
  for (int i = 0; i < count; ++i) {
    const int top = kTopGap + i * share + (share - kItemHeight) / 2;
    buttons_.button(i)->setGeometry(kIndent, top, width() - 2 * kIndent, kItemHeight);
  }
}

}  // namespace gw::app
