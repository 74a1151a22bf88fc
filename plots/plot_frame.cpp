#include "plots/plot_frame.h"

#include <QFontMetricsF>

#include "plots/plot_style.h"

namespace tellix {
namespace {

// The title's baseline, left of the plot area.
constexpr double kTitleOffset = 44;

}  // namespace

bool HasLegend(const ObjectGroups* groups) {
  return groups && groups->count() > 1;
}

void DrawLeftTicks(QPainter& painter, const QRectF& area, const AxisTicks& ticks,
                   const std::function<double(double)>& yOf) {
  const QFontMetricsF metrics(painter.font());
  for (double value : ticks.values) {
    const double y = yOf(value);
    painter.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
    const QString label = QString::fromStdString(TickLabel(value, ticks.step));
    painter.drawText(
        QPointF(area.left() - 7 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
        label);
  }
}

void DrawLeftTitle(QPainter& painter, const QRectF& area, const std::string& title) {
  const QFontMetricsF metrics(painter.font());
  const QString text = QString::fromStdString(title);
  painter.save();
  painter.translate(area.left() - kTitleOffset,
                    area.center().y() + metrics.horizontalAdvance(text) / 2);
  painter.rotate(-90);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

void DrawLegend(QPainter& painter, const ObjectGroups& groups, const QRectF& area) {
  painter.setFont(PlotFont(kFrameFontSize));
  const QFontMetricsF metrics(painter.font());
  const double x = area.right() + 18, line = metrics.height() + 5;
  double y = area.top() + line / 2;
  for (int g = 0; g < groups.count(); ++g, y += line) {
    DrawMarker(painter, QPointF(x + 4, y), g, kLegendMarkerSize);
    painter.setPen(kInkColour);
    const std::string text = groups.labels[g] + " (" + std::to_string(groups.sizes[g]) + ")";
    painter.drawText(
        QPointF(x + 14, y + metrics.ascent() / 2 - 1),
        metrics.elidedText(QString::fromStdString(text), Qt::ElideMiddle, kLegendWidth - 32));
  }
}

}  // namespace tellix
