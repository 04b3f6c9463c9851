#include "app/result_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <functional>

namespace gw::app {
namespace {

const QColor kArrowGrey(112, 112, 112);
const QColor kGoldLight(255, 236, 140);
const QColor kGold(222, 170, 20);
const QColor kGoldEdge(150, 105, 0);
const QColor kDirectionBlue(0, 0, 128);

// A transparent 16x16 picture painted by draw, with smooth edges.
QIcon Picture(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(ImageList::kSide, ImageList::kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  painter.end();
  // The same picture on a selected row: the list's default would tint it.
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

// A grey arrow that starts on the left, bends to the right and ends pointing down;
// flipped top to bottom it curves upwards.
void DrawCurvedArrow(QPainter& painter, bool upwards) {
  if (upwards) {
    painter.translate(0, ImageList::kSide);
    painter.scale(1, -1);
  }
  QPainterPath shaft;
  shaft.moveTo(2.5, 5);
  shaft.quadTo(10.5, 2, 10.5, 10);
  painter.setPen(QPen(kArrowGrey, 2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shaft);
  QPainterPath head;
  head.moveTo(6.5, 9);
  head.lineTo(14.5, 9);
  head.lineTo(10.5, 14.5);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kArrowGrey);
  painter.drawPath(head);
}

void DrawGoldDisc(QPainter& painter, double radius) {
  const QPointF centre(ImageList::kSide / 2.0, ImageList::kSide / 2.0);
  QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
  shine.setColorAt(0, kGoldLight);
  shine.setColorAt(1, kGold);
  painter.setPen(QPen(kGoldEdge, 1));
  painter.setBrush(shine);
  painter.drawEllipse(centre, radius, radius);
}

// A double-headed arrow across the picture; turned a quarter it runs down.
void DrawDoubleArrow(QPainter& painter, bool down) {
  if (down) {
    painter.translate(ImageList::kSide, 0);
    painter.rotate(90);
  }
  painter.setPen(QPen(kDirectionBlue, 2));
  painter.drawLine(QPointF(5, 8), QPointF(11, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDirectionBlue);
  painter.drawPolygon(QPolygonF({{1, 8}, {6, 3.5}, {6, 12.5}}));
  painter.drawPolygon(QPolygonF({{15, 8}, {10, 3.5}, {10, 12.5}}));
}

}  // namespace

QIcon ImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return {};
  return images_[static_cast<size_t>(index)];
}

ImageList ResultImages() {
  return ImageList({
      Picture([](QPainter& p) { DrawCurvedArrow(p, false); }),
      Picture([](QPainter& p) { DrawCurvedArrow(p, true); }),
      Picture([](QPainter& p) { DrawGoldDisc(p, 6.5); }),
      Picture([](QPainter& p) { DrawGoldDisc(p, 3.5); }),
      Picture([](QPainter& p) { DrawDoubleArrow(p, false); }),
      Picture([](QPainter& p) { DrawDoubleArrow(p, true); }),
  });
}

}  // namespace gw::app
