#pragma once
// The rules of painting one board cell, kept apart from any painter so they can
// be checked without pixels.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <string_view>

#include "core/premium_layout.h"

namespace gw::app {

// The colour that shows a square's type: plain yellow, double letter aqua, double
// word light violet, triple letter blue, triple word red, centre magenta.
QColor SquareColor(SquareType type);

// The fill of a cell: sel_color when it is selected, else its square's colour.
QColor BoardCellColor(SquareType type, bool selected, const QColor& sel_color);

// A tile the Moves page previews, not yet placed: white with a dark green
// letter and frame, unlike any square's colour or the board's black letters.
inline QColor PreviewFillColor() {
  return {255, 255, 255};
}
inline QColor PreviewInkColor() {
  return {0, 110, 0};
}

// Top-left corner of a text of the given size centred in cell: X = (Left + Right -
// width) div 2, Y = (Top + Bottom - height) div 2, with Right and Bottom just past the
// cell and div dropping the remainder towards zero.
QPoint BoardTextOrigin(const QRect& cell, int text_width, int text_height);

// More characters than a cell can show, even of the narrowest glyphs: a cell text
// is cut to this many before it is measured or drawn.
inline constexpr std::size_t kMaxPaintedChars = 256;

// The part of a cell text that painting needs: the whole text when it has at most
// kMaxPaintedChars characters, else the middle of it, which is what a text centred
// on the cell and clipped to it shows. An odd cut would shift the middle by half a
// character, so the part takes one more character then.
std::string_view PaintedCellText(std::string_view text);

}  // namespace gw::app
