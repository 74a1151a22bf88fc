/*
 * Paints a 32 by 32 icon in memory, each shape over the last.
 */
#include "converter/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tellix::harmonex {

QIcon HarmonexIcon() {
  constexpr int kSize = 32;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::black);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 255), 2));
  painter.drawRoundedRect(QRectF(5, 8, 22, 16), 7, 7);
  painter.setPen(QPen(QColor(0, 255, 255), 1.5));
  painter.drawEllipse(QRectF(7, 10, 18, 12));
  painter.setPen(QColor(255, 255, 0));
  // The black fill hides the outline's right edge, which runs through the mark's centre at x = 5 +
  // 22 = 27.
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(27, 16), 2.5, 2.5);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace tellix::harmonex
