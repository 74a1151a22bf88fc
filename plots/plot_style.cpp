/*
 * Gives a group its colour, line style and marker from its index alone, and makes the shared font.
 * The lists are cycled by remainder, so more groups than entries still get a look.
 */
#include "plots/plot_style.h"

#include <QPainterPath>
#include <cmath>

namespace tellix {
namespace {

const QColor kGroupColours[] = {
    QColor(0, 114, 178),    // blue
    QColor(213, 94, 0),     // vermilion
    QColor(0, 158, 115),    // bluish green
    QColor(204, 121, 167),  // reddish purple
    QColor(230, 159, 0),    // orange
    QColor(86, 180, 233),   // sky blue
    QColor(0, 0, 0),        // black
    QColor(240, 228, 66),   // yellow
};
// Must match the shapes in DrawMarker(): the default case there draws remainder 4 and would also
// take any higher one.
constexpr int kMarkerShapes = 5;
constexpr int kColourCount = sizeof kGroupColours / sizeof kGroupColours[0];
const Qt::PenStyle kLineStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

}  // namespace

// `g` must not be negative: its remainder could be negative too and index before the array.
QColor GroupColour(int g) {
  return kGroupColours[g % kColourCount];
}

QPen GroupPen(int g, double width) {
  QPen pen(GroupColour(g), width);
  // The style moves on after each full round of colours: group 9 has colour 9 % 8 = 1 and style 9
  // / 8 = 1, a dashed vermilion line.
  pen.setStyle(kLineStyles[(g / kColourCount) % 4]);
  return pen;
}

void DrawMarker(QPainter& painter, QPointF centre, int g, double size) {
  const QColor colour = GroupColour(g);
  painter.setPen(QPen(colour.darker(130), size * 0.15));
  painter.setBrush(colour);
  const double r = size / 2;
  QPainterPath path;
  // Five shapes and eight colours share no factor, so a pair repeats after 40 groups: group 8 is
  // blue like group 0 but a diamond (8 % 5 = 3).
  switch (g % kMarkerShapes) {
    case 0:
      path.addEllipse(centre, r, r);
      break;
    case 1:
      path.addRect(QRectF(centre.x() - r * 0.9, centre.y() - r * 0.9, r * 1.8, r * 1.8));
      break;
    case 2:
      path.moveTo(centre.x(), centre.y() - r * 1.1);
      path.lineTo(centre.x() + r, centre.y() + r * 0.75);
      path.lineTo(centre.x() - r, centre.y() + r * 0.75);
      path.closeSubpath();
      break;
    case 3:
      path.moveTo(centre.x(), centre.y() - r * 1.2);
      path.lineTo(centre.x() + r, centre.y());
      path.lineTo(centre.x(), centre.y() + r * 1.2);
      path.lineTo(centre.x() - r, centre.y());
      path.closeSubpath();
      break;
    default:
      path.moveTo(centre.x(), centre.y() + r * 1.1);
      path.lineTo(centre.x() + r, centre.y() - r * 0.75);
      path.lineTo(centre.x() - r, centre.y() - r * 0.75);
      path.closeSubpath();
      break;
  }
  painter.drawPath(path);
}

QFont PlotFont(double size, bool bold) {
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  // A pixel size follows the painter's scale, not the device's resolution. Qt wants it above zero,
  // so 0.3 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(bold);
  return font;
}

}  // namespace tellix
