#include "plots/dendrogram_plot.h"

#include <QFontMetricsF>
#include <algorithm>

#include "plots/axis_ticks.h"
#include "plots/plot_frame.h"
#include "plots/plot_style.h"

namespace tellix {
namespace {

constexpr double kTreeHeight = 300, kSmallestWidth = 400, kLeafSpacing = 11;
// PDF readers take pages of at most 200 inches (14,400 points) a side: the
// tree of a large sample keeps within that, its leaves and names closer.
constexpr double kWidestTree = 14000;
constexpr double kLongestName = 130;  // names longer than this are shortened
constexpr double kNameFontSize = 8;   // at kLeafSpacing
constexpr double kAverageCharacter = 0.56;  // of the font size, a sans-serif character's width

QRectF TreeArea(const Dendrogram& plot) {
  const double width =
      std::clamp(kLeafSpacing * plot.tree->objects, kSmallestWidth, kWidestTree);
  return {kFrameLeft, kFrameTop, width, kTreeHeight};
}

// The names' share of their full size: 1 unless the leaves are closer than
// kLeafSpacing.
double NameScale(const Dendrogram& plot) {
  return std::min(1.0, TreeArea(plot).width() / (kLeafSpacing * plot.tree->objects));
}

// Room for the names below the tree, from their length alone: the canvas
// is sized before any font is at hand.
double NameSpace(const Dendrogram& plot) {
  std::size_t longest = 0;
  for (const std::string& name : plot.names) longest = std::max(longest, name.size());
  return NameScale(plot) *
             std::min(kAverageCharacter * kNameFontSize * double(longest), kLongestName) +
         8;
}

double Highest(const ClusterTree& tree) {
  return tree.merges.empty() ? 1 : std::max(tree.merges.back().height, 1e-300);
}

void DrawAxis(QPainter& painter, const Dendrogram& plot, const QRectF& area, double top) {
  painter.setPen(QPen(kInkColour, 0.8));
  painter.drawLine(area.bottomLeft(), area.topLeft());
  painter.setFont(PlotFont(kTickFontSize));
  DrawLeftTicks(painter, area, RoundTicks(0, top),
                [&](double value) { return area.bottom() - value / top * area.height(); });
  painter.setFont(PlotFont(kFrameFontSize));
  DrawLeftTitle(painter, area, plot.heightTitle);
}

}  // namespace

QSizeF DendrogramCanvas(const Dendrogram& plot) {
  const QRectF area = TreeArea(plot);
  return {area.right() + kFrameRight + LegendWidth(plot.groups),
          area.bottom() + NameSpace(plot)};
}

void DrawDendrogram(QPainter& painter, const Dendrogram& plot) {
  painter.fillRect(QRectF(QPointF(0, 0), DendrogramCanvas(plot)), Qt::white);
  const ClusterTree& tree = *plot.tree;
  const int n = tree.objects;
  const QRectF area = TreeArea(plot);
  const double top = Highest(tree) * 1.05;
  const double step = area.width() / n;
  auto yOf = [&](double height) { return area.bottom() - height / top * area.height(); };

  // Every node's place: the objects in drawing order, a merge above the
  // middle of what it joins.
  std::vector<QPointF> node(static_cast<std::size_t>(2 * n - 1));
  for (int slot = 0; slot < n; ++slot)
    node[static_cast<std::size_t>(tree.order[slot])] =
        QPointF(area.left() + (slot + 0.5) * step, area.bottom());
  painter.setPen(QPen(kInkColour, 0.8));
  for (int m = 0; m < n - 1; ++m) {
    const ClusterMerge& merge = tree.merges[static_cast<std::size_t>(m)];
    const QPointF a = node[static_cast<std::size_t>(merge.first)];
    const QPointF b = node[static_cast<std::size_t>(merge.second)];
    const double y = yOf(merge.height);
    painter.drawLine(a, QPointF(a.x(), y));
    painter.drawLine(b, QPointF(b.x(), y));
    painter.drawLine(QPointF(a.x(), y), QPointF(b.x(), y));
    node[static_cast<std::size_t>(n + m)] = QPointF((a.x() + b.x()) / 2, y);
  }
  if (plot.clusters > 1 && plot.clusters <= n) {
    // Halfway between the last merge kept and the first undone.
    const auto undone = static_cast<std::size_t>(n - plot.clusters);
    const double above = tree.merges[undone].height;
    const double below = undone > 0 ? tree.merges[undone - 1].height : 0;
    const double y = yOf((below + above) / 2);
    painter.setPen(QPen(QColor(150, 150, 150), 0.8, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  DrawAxis(painter, plot, area, top);

  painter.setFont(PlotFont(NameScale(plot) * kNameFontSize));
  const QFontMetricsF metrics(painter.font());
  for (int slot = 0; slot < n; ++slot) {
    const int object = tree.order[slot];
    painter.setPen(HasLegend(plot.groups) ? GroupColour(plot.groups->group[object]) : kInkColour);
    painter.save();
    painter.translate(area.left() + (slot + 0.5) * step + metrics.xHeight() / 2, area.bottom() + 4);
    painter.rotate(90);
    painter.drawText(QPointF(0, 0), metrics.elidedText(QString::fromStdString(plot.names[object]),
                                                       Qt::ElideMiddle,
                                                       NameScale(plot) * kLongestName));
    painter.restore();
  }
  if (HasLegend(plot.groups)) DrawLegend(painter, *plot.groups, area);
}

}  // namespace tellix
