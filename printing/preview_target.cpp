/*
 * Derives the preview's size and scale from the printer's page, and makes the blank picture and
 * the caption that go with it.
 */
#include "printing/preview_target.h"

namespace tellix {

PageTarget PreviewTarget(const PageGeometry& geometry, int PH, int PW, int width) {
  // Multiplies in 64 bits before dividing; PW and PH must not be 0. A page 2000 wide and 3000 high
  // at width 400 gives height 600 and a geometry factor of 0.2.
  const int height = static_cast<int>(static_cast<long long>(width) * PH / PW);
  const double factor = static_cast<double>(height) / PH;
  return {DrawTarget::Preview, width, height, ScaledGeometry(geometry, factor),
          static_cast<double>(width) / kPreviewWidth};
}

QImage BlankPreview(const PageTarget& target) {
  QImage image(target.width, target.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QString PageCaption(const PageComponents& components) {
  if (components.first == components.last) return QStringLiteral("PC%1").arg(components.first);
  return QStringLiteral("PC%1 - PC%2").arg(components.first).arg(components.last);
}

}  // namespace tellix
