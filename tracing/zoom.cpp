#include "tracing/zoom.h"

#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {
namespace {

// As many digits as a double holds for certain: the binary residue of the
// products (0.5120000000000001) lies beyond them.
constexpr int kShownDigits = 15;

}  // namespace

int ZoomedSide(int side, double factor) {
  return static_cast<int>(std::nearbyint(side * factor));
}

QSize ZoomedSize(const QSize& size, double factor) {
  return {ZoomedSide(size.width(), factor), ZoomedSide(size.height(), factor)};
}

int UnzoomedCoordinate(int coordinate, double factor) {
  return static_cast<int>(std::nearbyint(coordinate / factor));
}

QString ZoomText(double factor) {
  return "x " + QString::fromStdString(FormatGeneral(factor, kShownDigits));
}

}  // namespace tellix
