/*
 * Draws a scatter of points in a square plot with optional outlines behind it. FitWindow derives
 * one Window from the points, and its mapping places the outlines, regions, markers and ticks, so
 * they stay aligned. The layers are painted from back to front inside a clip: outlines, region
 * tints, markers, region edges. The axes and the legend follow once the clip is lifted. With
 * groups, the group numbers are indexed like the points.
 */
#include "plots/morphospace_plot.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "plots/axis_ticks.h"
#include "plots/outline_path.h"
#include "plots/plot_frame.h"
#include "plots/plot_style.h"

namespace tellix {
namespace {

constexpr double kPlotSide = 400;   // the square plot area
constexpr double kBottom = 50;      // the room below it, for the ticks and the title
constexpr double kPadding = 0.08;   // of the data's range, on each side
constexpr int kShapeColumns = 6;    // background outlines across
constexpr double kShapeFill = 0.8;  // of a grid cell
constexpr double kMarkerSize = 6.5, kSmallestMarker = 2.5;
constexpr double kFullSizeObjects = 300;  // up to this many, markers at full size

// The data window: both axes at one scale, so distances in the plot are
// distances in the space, and the data padded a little on every side.
struct Window {
  double x0, y0, unit;  // the data point at the plot's bottom left; data units per point
  QRectF area;
  QPointF Map(double x, double y) const {
    return {area.left() + (x - x0) / unit, area.bottom() - (y - y0) / unit};
  }
  // X and Y undo Map, giving the data value at a canvas position. The y terms are reversed because
  // canvas y grows downwards.
  double X(double px) const { return x0 + (px - area.left()) * unit; }
  double Y(double py) const { return y0 + (area.bottom() - py) * unit; }
};

// Needs at least one point. The wider range sets the scale for both axes, and the data is centred:
// x from -1 to 3 and y from 0 to 1 give a span of 4 * 1.16 = 4.64, so on 400 points a unit of
// 0.0116 and a bottom left corner of (-1.32, -1.82).
Window FitWindow(const std::vector<PlanePoint>& points, QRectF area) {
  double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
  for (const auto& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  double span = std::max(maxX - minX, maxY - minY) * (1 + 2 * kPadding);
  // When the points coincide the span is zero and the unit would be too, making Map divide by
  // zero. The window then takes its size from the coordinates, at least 1.
  if (!(span > 0)) span = std::max({std::fabs(minX), std::fabs(minY), 1.0});
  const double unit = span / std::min(area.width(), area.height());
  return {(minX + maxX) / 2 - unit * area.width() / 2, (minY + maxY) / 2 - unit * area.height() / 2,
          unit, area};
}

void DrawShapes(QPainter& painter, const Morphospace& plot, const Window& window) {
  const double cell = window.area.width() / kShapeColumns;
  const int rows = std::max(1, static_cast<int>(std::lround(window.area.height() / cell)));
  // The outlines are gathered before any is drawn, because their common scale depends on the
  // largest of them.
  std::vector<QPointF> centres;
  std::vector<std::vector<OutlinePoint>> outlines;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < kShapeColumns; ++column) {
      const QPointF centre(window.area.left() + (column + 0.5) * cell,
                           window.area.top() + (row + 0.5) * window.area.height() / rows);
      centres.push_back(centre);
      outlines.push_back(plot.shapeAt(window.X(centre.x()), window.Y(centre.y())));
    }
  const double extent = LargestExtent(outlines);
  if (!(extent > 0)) return;
  // The extent is twice the farthest reach from the origin, so an outline stays inside its cell
  // even when it is lopsided: with cells of 400 / 6 = 66.7 points the largest spans at most 53.3.
  const double scale = kShapeFill * std::min(cell, window.area.height() / rows) / extent;
  painter.setPen(QPen(kShapeLineColour, 0.6));
  painter.setBrush(kShapeFillColour);
  for (std::size_t i = 0; i < outlines.size(); ++i)
    painter.drawPath(OutlinePath(outlines[i], centres[i], scale));
}

// Each group's hull or ellipse, in canvas coordinates; empty where a group
// has none.
std::vector<QPolygonF> Regions(const Morphospace& plot, const Window& window) {
  std::vector<QPolygonF> regions;
  if (!HasLegend(plot.groups) || plot.region == GroupRegion::None) return regions;
  for (int g = 0; g < plot.groups->count(); ++g) {
    std::vector<PlanePoint> members;
    for (std::size_t i = 0; i < plot.points.size(); ++i)
      if (plot.groups->group[i] == g) members.push_back(plot.points[i]);
    const auto corners =
        plot.region == GroupRegion::Hull ? ConvexHull(members) : ConcentrationEllipse(members);
    QPolygonF polygon;
    // A group with fewer than two corners still adds its empty polygon, since DrawRegions takes
    // the position in the list as the group number for the colour.
    if (corners.size() >= 2)
      for (const auto& c : corners) polygon << window.Map(c.x, c.y);
    regions.push_back(polygon);
  }
  return regions;
}

// The regions' tints go under the markers, their edges over them, so that
// a crowded group still shows where it ends.
void DrawRegions(QPainter& painter, const std::vector<QPolygonF>& regions, bool edges) {
  for (std::size_t g = 0; g < regions.size(); ++g) {
    QColor colour = GroupColour(static_cast<int>(g));
    if (edges) {
      painter.setPen(GroupPen(static_cast<int>(g), 1.1));
      painter.setBrush(Qt::NoBrush);
    } else {
      colour.setAlpha(28);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
    }
    painter.drawPolygon(regions[g]);
  }
}

// Smaller markers for larger samples, so that crowds stay readable.
double MarkerSize(std::size_t objects) {
  // The size falls with the square root of the count: 1,200 objects give 6.5 * sqrt(300 / 1200) =
  // 3.25. The lower limit takes over from 2,028 objects.
  return std::clamp(kMarkerSize * std::sqrt(kFullSizeObjects / double(objects)), kSmallestMarker,
                    kMarkerSize);
}

void DrawAxes(QPainter& painter, const Morphospace& plot, const Window& window) {
  const QRectF& area = window.area;
  painter.setFont(PlotFont(kTickFontSize));
  const QFontMetricsF metrics(painter.font());
  painter.setBrush(Qt::NoBrush);
  // The zero lines: where the mean shape lies.
  painter.setPen(QPen(QColor(150, 150, 150), 0.6, Qt::DashLine));
  const QPointF origin = window.Map(0, 0);
  if (origin.x() > area.left() && origin.x() < area.right())
    painter.drawLine(QPointF(origin.x(), area.top()), QPointF(origin.x(), area.bottom()));
  if (origin.y() > area.top() && origin.y() < area.bottom())
    painter.drawLine(QPointF(area.left(), origin.y()), QPointF(area.right(), origin.y()));

  painter.setPen(QPen(kInkColour, 0.8));
  painter.drawRect(area);
  // The range is read back from the plot's edges, so the ticks cover the padding as well as the
  // data. A window from -1.32 to 3.32 gets a step of 1 and ticks from -1 to 3.
  const AxisTicks xTicks = RoundTicks(window.X(area.left()), window.X(area.right()));
  for (double value : xTicks.values) {
    const double x = window.Map(value, 0).x();
    painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
    const QString label = QString::fromStdString(TickLabel(value, xTicks.step));
    painter.drawText(
        QPointF(x - metrics.horizontalAdvance(label) / 2, area.bottom() + 6 + metrics.ascent()),
        label);
  }
  DrawLeftTicks(painter, area, RoundTicks(window.Y(area.bottom()), window.Y(area.top())),
                [&](double value) { return window.Map(0, value).y(); });
  painter.setFont(PlotFont(kFrameFontSize));
  const QFontMetricsF titles(painter.font());
  const QString xTitle = QString::fromStdString(plot.xTitle);
  painter.drawText(QPointF(area.center().x() - titles.horizontalAdvance(xTitle) / 2,
                           area.bottom() + kBottom - 12),
                   xTitle);
  DrawLeftTitle(painter, area, plot.yTitle);
}

}  // namespace

QSizeF MorphospaceCanvas(const Morphospace& plot) {
  return {kFrameLeft + kPlotSide + kFrameRight + LegendWidth(plot.groups),
          kFrameTop + kPlotSide + kBottom};
}

void DrawMorphospace(QPainter& painter, const Morphospace& plot) {
  const QSizeF canvas = MorphospaceCanvas(plot);
  painter.fillRect(QRectF(QPointF(0, 0), canvas), Qt::white);
  // Without points the canvas stays white, with no axes; FitWindow could not take its first point.
  if (plot.points.empty()) return;
  const Window window = FitWindow(plot.points, QRectF(kFrameLeft, kFrameTop, kPlotSide, kPlotSide));
  painter.save();
  // The window is fitted to the points alone, so an ellipse or a marker near the edge can reach
  // past it. The clip must end before DrawAxes, whose labels and titles lie outside the area.
  painter.setClipRect(window.area);
  if (plot.shapeAt) DrawShapes(painter, plot, window);
  const std::vector<QPolygonF> regions = Regions(plot, window);
  DrawRegions(painter, regions, false);
  const double size = MarkerSize(plot.points.size());
  for (std::size_t i = 0; i < plot.points.size(); ++i)
    DrawMarker(painter, window.Map(plot.points[i].x, plot.points[i].y),
               HasLegend(plot.groups) ? plot.groups->group[i] : 0, size);
  DrawRegions(painter, regions, true);
  painter.restore();
  DrawAxes(painter, plot, window);
  if (HasLegend(plot.groups)) DrawLegend(painter, *plot.groups, window.area);
}

}  // namespace tellix
