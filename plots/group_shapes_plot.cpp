/*
 * Draws group mean outlines twice: overlaid about one centre with a legend below, and one to a
 * panel in rows beside them. MakeLayout turns the outlines, bands and label count into sizes and
 * scales, and both the canvas size and the drawing come from it, which keeps the two in step. The
 * vectors share the group number as index, though the bands may be empty.
 */
#include "plots/group_shapes_plot.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "plots/outline_path.h"
#include "plots/plot_style.h"

namespace tellix {
namespace {

constexpr double kMargin = 18;
constexpr double kOverlayWidth = 300;
constexpr double kPanelWidth = 150, kCaption = 22, kGap = 24;
constexpr double kCaptionGap = 8;  // between the captions of neighbouring panels
constexpr int kMostColumns = 3;
constexpr double kShapeFill = 0.88;  // of a panel's width or height
constexpr double kFontSize = 11, kLegendLine = kFontSize + 6;
constexpr int kBandAlpha = 70;

// The panels' shape follows the outlines': as wide as designed, as high as
// the highest outline needs at the scale that fits the widest.
struct Layout {
  int columns, rows;
  double panelScale, panelHeight;
  double overlayScale, overlayHeight;
  QSizeF canvas;
};

Layout MakeLayout(const GroupShapes& plot) {
  Layout layout{};
  const int count = static_cast<int>(plot.labels.size());
  // At least one column and row, so that a plot without groups does not divide by zero. Rows round
  // up: 7 groups in 3 columns give (7 + 2) / 3 = 3.
  layout.columns = std::max(1, std::min(kMostColumns, count));
  layout.rows = std::max(1, (count + layout.columns - 1) / layout.columns);
  // The band edges count towards the extent, so that an outer edge reaching past its mean outline
  // still fits its panel.
  std::vector<std::vector<OutlinePoint>> drawn = plot.outlines;
  for (const ShapeBand& band : plot.bands) {
    drawn.push_back(band.inner);
    drawn.push_back(band.outer);
  }
  QSizeF extent = OutlineExtent(drawn);
  // Written as negations so that a NaN extent is caught along with zero; either would spoil the
  // divisions below.
  if (!(extent.width() > 0) || !(extent.height() > 0)) extent = QSizeF(1, 1);
  // Never taller than wide, so that a thin outline does not make a tower.
  const double aspect = std::min(1.0, extent.height() / extent.width());
  layout.panelHeight = kPanelWidth * aspect;
  // The tighter side decides. An extent 2 wide and 1 high gives a panel of 150 by 75 and a scale
  // of 0.88 * min(75, 75) = 66, so the outline spans 132 points.
  layout.panelScale =
      kShapeFill * std::min(kPanelWidth / extent.width(), layout.panelHeight / extent.height());
  layout.overlayHeight = kOverlayWidth * aspect;
  layout.overlayScale =
      kShapeFill * std::min(kOverlayWidth / extent.width(), layout.overlayHeight / extent.height());
  // The taller side sets the canvas height. With 7 groups at aspect 0.5 the overlay and legend
  // need 22 + 150 + 8 + 119 = 299 points, the panels 22 + 3 * 97 = 313.
  const double left = kCaption + layout.overlayHeight + 8 + count * kLegendLine;
  const double right = kCaption + layout.rows * (layout.panelHeight + kCaption);
  layout.canvas = QSizeF(2 * kMargin + kOverlayWidth + kGap + layout.columns * kPanelWidth,
                         2 * kMargin + std::max(left, right));
  return layout;
}

std::string Caption(const GroupShapes& plot, std::size_t g) {
  return plot.labels[g] + " (n = " + std::to_string(plot.sizes[g]) + ")";
}

void DrawCaption(QPainter& painter, const std::string& text, QRectF box) {
  painter.setPen(kInkColour);
  // Measured in the painter's current font, so the caller sets the font first. Eliding in the
  // middle keeps the group size at the caption's end.
  const QFontMetricsF metrics(painter.font());
  painter.drawText(box, Qt::AlignCenter,
                   metrics.elidedText(QString::fromStdString(text), Qt::ElideMiddle, box.width()));
}

// The band between its two edges, in the group's colour, under the outline.
void DrawBand(QPainter& painter, const GroupShapes& plot, std::size_t g, QPointF centre,
              double scale) {
  if (plot.bands.empty()) return;
  // Under the odd-even rule the area inside both edges stays unfilled, which leaves a ring.
  QPainterPath ring = OutlinePath(plot.bands[g].outer, centre, scale);
  ring.addPath(OutlinePath(plot.bands[g].inner, centre, scale));
  ring.setFillRule(Qt::OddEvenFill);
  QColor fill = GroupColour(static_cast<int>(g));
  fill.setAlpha(kBandAlpha);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(ring);
  // The brush is reset so that outlines drawn next stay unfilled; the pen stays off, so callers
  // set their own.
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

QSizeF GroupShapesCanvas(const GroupShapes& plot) {
  return MakeLayout(plot).canvas;
}

void DrawGroupShapes(QPainter& painter, const GroupShapes& plot) {
  const Layout layout = MakeLayout(plot);
  painter.fillRect(QRectF(QPointF(0, 0), layout.canvas), Qt::white);
  painter.setFont(PlotFont(kFontSize));
  const QFontMetricsF metrics(painter.font());

  // All groups overlaid about one origin.
  DrawCaption(painter,
              plot.bands.empty()
                  ? "Group means overlaid"
                  : "Group means overlaid, with " +
                        std::to_string(std::lround(100 * kBandCoverage)) + " % bootstrap bands",
              QRectF(kMargin, kMargin, kOverlayWidth, kCaption));
  const QRectF overlay(kMargin, kMargin + kCaption, kOverlayWidth, layout.overlayHeight);
  painter.setPen(QPen(QColor(220, 220, 220), 0.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(overlay);
  // A separate pass ahead of the outlines, so that no group's tint covers another group's line.
  for (std::size_t g = 0; g < plot.outlines.size(); ++g)
    DrawBand(painter, plot, g, overlay.center(), layout.overlayScale);
  for (std::size_t g = 0; g < plot.outlines.size(); ++g) {
    painter.setPen(GroupPen(static_cast<int>(g), 1.6));
    painter.drawPath(OutlinePath(plot.outlines[g], overlay.center(), layout.overlayScale));
  }
  double y = overlay.bottom() + 8 + metrics.ascent();
  for (std::size_t g = 0; g < plot.labels.size(); ++g, y += kLegendLine) {
    painter.setPen(GroupPen(static_cast<int>(g), 2.4));
    const double middle = y - metrics.ascent() / 3;
    painter.drawLine(QPointF(kMargin + 4, middle), QPointF(kMargin + 26, middle));
    painter.setPen(kInkColour);
    painter.drawText(QPointF(kMargin + 34, y), QString::fromStdString(Caption(plot, g)));
  }

  // Each group in its own panel, all at one scale.
  const double left = kMargin + kOverlayWidth + kGap;
  for (std::size_t g = 0; g < plot.outlines.size(); ++g) {
    const int column = static_cast<int>(g) % layout.columns;
    const int row = static_cast<int>(g) / layout.columns;
    const QRectF panel(left + column * kPanelWidth,
                       kMargin + kCaption + row * (layout.panelHeight + kCaption), kPanelWidth,
                       layout.panelHeight);
    QColor fill = GroupColour(static_cast<int>(g));
    fill.setAlpha(40);
    DrawBand(painter, plot, g, panel.center(), layout.panelScale);
    painter.setPen(GroupPen(static_cast<int>(g), 1.3));
    // Filled when there are no bands; otherwise the fill would lie over the part of the band
    // inside the outline.
    painter.setBrush(plot.bands.empty() ? fill : QBrush(Qt::NoBrush));
    painter.drawPath(OutlinePath(plot.outlines[g], panel.center(), layout.panelScale));
    DrawCaption(painter, Caption(plot, g),
                QRectF(panel.left() + kCaptionGap / 2, panel.bottom(), kPanelWidth - kCaptionGap,
                       kCaption));
  }
}

}  // namespace tellix
