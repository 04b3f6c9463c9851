/*
 * Gives cell painting its colour, text position and text part from a square type or a cell's size
 * and text, with no painter involved.
 */
#include "app/board_painting.h"

namespace gw::app {

QColor SquareColor(SquareType type) {
  switch (type) {
    case SquareType::kPlain:
      return {255, 255, 0};
    case SquareType::kDoubleLetter:
      return {0, 255, 255};
    case SquareType::kDoubleWord:
      return {249, 167, 255};
    case SquareType::kTripleLetter:
      return {0, 0, 255};
    case SquareType::kTripleWord:
      return {255, 0, 0};
    case SquareType::kCentre:
      return {255, 0, 255};
  }
  // Reached only for a value outside the listed types, which falls back to the plain colour.
  return {255, 255, 0};
}

QColor BoardCellColor(SquareType type, bool selected, const QColor& sel_color) {
  return selected ? sel_color : SquareColor(type);
}

QPoint BoardTextOrigin(const QRect& cell, int text_width, int text_height) {
  // QRect's right() and bottom() are the last pixels inside; the rule wants the ones past them.
  const int past_right = cell.left() + cell.width();
  const int past_bottom = cell.top() + cell.height();
  return {(cell.left() + past_right - text_width) / 2,
          (cell.top() + past_bottom - text_height) / 2};
}

std::string_view PaintedCellText(std::string_view text) {
  if (text.size() <= kMaxPaintedChars) return text;
  // Example: a 300-character text keeps 256 + 44 % 2 = 256 characters from offset 22; a
  // 301-character text keeps 257 from offset (301 - 257) / 2 = 22.
  const std::size_t length = kMaxPaintedChars + (text.size() - kMaxPaintedChars) % 2;
  return text.substr((text.size() - length) / 2, length);
}

}  // namespace gw::app
