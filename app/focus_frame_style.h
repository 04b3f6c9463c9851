#pragma once
// The window's style: the platform's own, except that a push button with the
// keyboard focus shows a dotted frame inside its edge. Without it the default
// button and the focused one look alike, and Tab seems to go nowhere.
#include <QProxyStyle>

namespace gw::app {

class FocusFrameStyle : public QProxyStyle {
 public:
  // Wraps the application's default style.
  FocusFrameStyle();

  // Draws element as the wrapped style does, then the focus frame on a push
  // button that has the focus once the keyboard has moved it.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace gw::app
