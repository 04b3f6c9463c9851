#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>

#include "app/board_painting.h"

namespace gw::app {
namespace {

// A board of kBoardSize squares of cell pixels each, with a dark one-pixel edge.
QPixmap BoardGlyph(int cell) {
  const int side = kBoardSize * cell + 2;
  QPixmap pixmap(side, side);
  pixmap.fill(QColor(64, 64, 64));
  QPainter painter(&pixmap);
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      painter.fillRect(1 + column * cell, 1 + row * cell, cell, cell,
                       SquareColor(SquareAt(column, row)));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int cell : {1, 2, 3}) icon.addPixmap(BoardGlyph(cell));
  return icon;
}

}  // namespace gw::app
