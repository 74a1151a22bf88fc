// The frame the morphospace and the dendrogram share: the place of the plot
// area on the canvas, the left axis's ticks and its title turned to read
// upwards, and the legend of the groups to the right of the area.
#pragma once

#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>

#include "analysis/object_groups.h"
#include "plots/axis_ticks.h"

namespace tellix {

// The room left of, above and right of the plot area, and the legend's
// width beside it, in points: at least the first, wider for long group
// names (a species' whole name) up to the second.
inline constexpr double kFrameLeft = 62, kFrameTop = 18, kFrameRight = 18;
inline constexpr double kLegendWidth = 150, kLegendMaxWidth = 360;
// The titles' and the legend's font, the tick labels', and the markers'
// size in the legend.
inline constexpr double kFrameFontSize = 11, kTickFontSize = 9.5;
inline constexpr double kLegendMarkerSize = 6.5;

// Whether the plot shows its groups: a legend for more than one.
bool HasLegend(const ObjectGroups* groups);
// The legend's width: 0 without a legend, else what its longest label
// needs within the bounds above.
double LegendWidth(const ObjectGroups* groups);

// The ticks along the left edge of `area`, each at the height `yOf` gives
// its value, with their labels: in the painter's pen and font.
void DrawLeftTicks(QPainter& painter, const QRectF& area, const AxisTicks& ticks,
                   const std::function<double(double)>& yOf);

// The left axis's title, centred on `area` and turned to read upwards: in
// the painter's pen and font.
void DrawLeftTitle(QPainter& painter, const QRectF& area, const std::string& title);

// Each group's marker, then its label and size ("ovate (12)", shortened to
// fit), down the right of `area`.
void DrawLegend(QPainter& painter, const ObjectGroups& groups, const QRectF& area);

}  // namespace tellix
