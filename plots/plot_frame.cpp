/*
 * Measures and draws what surrounds a plot area. LegendWidth measures the same label text in the
 * same font that DrawLegend paints, so the room reserved on the canvas and the room used for
 * shortening agree. The tick and title functions use whatever font and pen the painter holds,
 * while DrawLegend sets its own and leaves them set.
 */
#include "plots/plot_frame.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "plots/plot_file.h"
#include "plots/plot_style.h"

namespace tellix {
namespace {

// The title's baseline, left of the plot area.
constexpr double kTitleOffset = 44;
// The legend's room beside its labels: the gap from the area, the marker,
// and a little for a device whose glyphs come out a shade wider.
constexpr double kLegendLabelRoom = 32, kLegendSlack = 4;

QString LegendLabel(const ObjectGroups& groups, int g) {
  return QString::fromStdString(groups.labels[g] + " (" + std::to_string(groups.sizes[g]) + ")");
}

}  // namespace

bool HasLegend(const ObjectGroups* groups) {
  return groups && groups->count() > 1;
}

double LegendWidth(const ObjectGroups* groups) {
  if (!HasLegend(groups)) return 0;
  EnsureGuiApplication();
  const QFontMetricsF metrics(PlotFont(kFrameFontSize));
  double widest = 0;
  for (int g = 0; g < groups->count(); ++g)
    widest = std::max(widest, metrics.horizontalAdvance(LegendLabel(*groups, g)));
  const double needed = std::ceil(widest + kLegendLabelRoom + kLegendSlack);
  // A widest label of 200 points gets 200 + 32 + 4 = 236; one of 50 still gets 150, and one of 400
  // is held to 360, where DrawLegend shortens it to 328.
  return std::clamp(needed, kLegendWidth, kLegendMaxWidth);
}

void DrawLeftTicks(QPainter& painter, const QRectF& area, const AxisTicks& ticks,
                   const std::function<double(double)>& yOf) {
  const QFontMetricsF metrics(painter.font());
  for (double value : ticks.values) {
    const double y = yOf(value);
    painter.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
    const QString label = QString::fromStdString(TickLabel(value, ticks.step));
    // Labels end 7 points left of the area, 3 clear of the tick; half the ascent centres the
    // digits on it.
    painter.drawText(
        QPointF(area.left() - 7 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
        label);
  }
}

void DrawLeftTitle(QPainter& painter, const QRectF& area, const std::string& title) {
  const QFontMetricsF metrics(painter.font());
  const QString text = QString::fromStdString(title);
  painter.save();
  // After the turn the text runs upwards, so it starts half its length below the centre: a title
  // 80 long starts 40 below and ends 40 above.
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
  const double room = LegendWidth(&groups) - kLegendLabelRoom;
  double y = area.top() + line / 2;
  for (int g = 0; g < groups.count(); ++g, y += line) {
    DrawMarker(painter, QPointF(x + 4, y), g, kLegendMarkerSize);
    painter.setPen(kInkColour);
    // Shortening in the middle keeps the group's size at the end readable.
    painter.drawText(QPointF(x + 14, y + metrics.ascent() / 2 - 1),
                     metrics.elidedText(LegendLabel(groups, g), Qt::ElideMiddle, room));
  }
}

}  // namespace tellix
