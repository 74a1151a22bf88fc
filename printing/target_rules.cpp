/*
 * Converts one set of pen, font and label choices into what the preview or the paper needs.
 */
#include "printing/target_rules.h"

#include <algorithm>

#include "formats/rounding.h"

namespace tellix {
namespace {

// Font heights in pixels are those of a 96 dpi screen: 16 pixels are 12 points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Qt reports a pixel size of -1 for a font set in points, so such a font is converted: 12 points
// give 16.
double PixelHeight(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kPixelsPerPoint;
}

}  // namespace

// At zoom 1 a setting of 3 gives 1.5, rounded to 2, and a setting of 1 gives 0. On paper a setting
// of 2 at 600 dpi gives 4 dots.
double TargetPenWidth(DrawTarget target, int width, int dotsPerInch, double zoom) {
  if (target == DrawTarget::Preview) return RoundHalfEven(width / 2.0 * zoom);
  return width * dotsPerInch / kPenPixelsPerInch;
}

QFont TargetLabelFont(DrawTarget target, const QFont& chosen, double zoom) {
  QFont font = chosen;
  if (target == DrawTarget::Preview)
    font.setPixelSize(std::max(1, RoundHalfEven(PixelHeight(chosen) / 2 * zoom)));
  else
    font.setPointSizeF(PixelHeight(chosen) / kPixelsPerPoint);
  return font;
}

QString KindLabel(DrawTarget target, ContourKind kind) {
  static const char* const kPreview[] = {"-2StD", "Mean", "+2StD"};
  static const char* const kPaper[] = {"-2S.D.", "Mean", "+2S.D."};
  // Both arrays are indexed by the value of ContourKind, so their order must follow that enum.
  const auto& labels = target == DrawTarget::Preview ? kPreview : kPaper;
  return QString::fromLatin1(labels[static_cast<int>(kind)]);
}

}  // namespace tellix
