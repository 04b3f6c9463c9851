#include "app/focus_frame_style.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace gw::app {
namespace {

// How far inside the button's edge the frame runs: clear of the edge's own
// highlight, which the default button also wears.
constexpr int kFrameInset = 4;

// Like the focus frames of radio buttons and lists, it shows only after the
// keyboard has moved the focus, not on every click.
bool ShowsKeyboardFocus(const QStyleOption& option) {
  return option.state.testFlag(QStyle::State_HasFocus) &&
         option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

void DrawFocusFrame(const QStyleOption& option, QPainter& painter) {
  painter.save();
  QPen pen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawRect(
      option.rect.adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1));
  painter.restore();
}

}  // namespace

FocusFrameStyle::FocusFrameStyle() : QProxyStyle(nullptr) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && option != nullptr && painter != nullptr &&
      ShowsKeyboardFocus(*option))
    DrawFocusFrame(*option, *painter);
}

}  // namespace gw::app
