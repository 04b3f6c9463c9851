#pragma once
// How well text of one colour reads on another, by the WCAG 2 contrast ratio.
#include <QColor>

namespace gw::app {

// The least contrast ratio at which letters count as readable.
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of colour, 0 for black to 1 for white (sRGB, WCAG 2).
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal luminance up to 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// preferred when it reads on fill at kReadableContrast or better; otherwise black or
// white, whichever contrasts more with fill (one of them always reaches 4.5).
QColor ReadableTextColor(const QColor& fill, const QColor& preferred);

}  // namespace gw::app
