/*
 * Decides whether text reads well on a fill by the WCAG 2 contrast ratio: each channel is made
 * linear, the channels are weighted into a luminance, and two luminances give the ratio, e.g.
 * white on black gives 1.05 / 0.05 = 21.
 */
#include "app/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace gw::app {
namespace {

// One sRGB channel of 0-1 made linear.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColor(const QColor& fill, const QColor& preferred) {
  // Black or white is used only when preferred falls under 4.5; when both contrast equally, black
  // wins.
  if (ContrastRatio(fill, preferred) >= kReadableContrast) return preferred;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  return ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white;
}

}  // namespace gw::app
