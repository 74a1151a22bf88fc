/*
 * Paints the same page and three ellipses at three sizes, all measured in 1/32 of the icon's side.
 */
#include "printing/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tellix::pagette {

QIcon PagetteIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 32.0;
    painter.setPen(QPen(Qt::darkGray, unit));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4 * unit, 1 * unit, 24 * unit, 30 * unit));
    painter.setBrush(Qt::NoBrush);
    const QColor colours[] = {Qt::blue, Qt::black, Qt::red};
    const double widths[] = {16, 12, 8};
    for (int i = 0; i < 3; ++i) {
      painter.setPen(QPen(colours[i], 1.5 * unit));
      // The ellipses grow taller as they grow narrower: width 16 draws 20 units across and 10
      // high, width 8 draws 12 across and 18 high.
      const double w = widths[i] * unit, h = (20 - widths[i]) * unit + 6 * unit;
      painter.drawEllipse(QPointF(16 * unit, 16 * unit), w / 2 + 2 * unit, h / 2);
    }
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace tellix::pagette
