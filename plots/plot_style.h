// The look the plots share: the group colours (Okabe and Ito's palette,
// which readers with a colour vision deficiency tell apart), a marker shape
// per group so that a grey print still tells them apart, and the font.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

namespace tellix {

// The colour and the marker of group `g`; both repeat after their lists.
QColor GroupColour(int g);
// A line in the group's colour, dashed once the colours repeat, so that the
// ninth group is not drawn like the first.
QPen GroupPen(int g, double width);
void DrawMarker(QPainter& painter, QPointF centre, int g, double size);

// The sans-serif font at `size` canvas units.
QFont PlotFont(double size, bool bold = false);

inline const QColor kInkColour(40, 40, 40);
inline const QColor kShapeFillColour(0, 0, 0, 18);
inline const QColor kShapeLineColour(120, 120, 120);

}  // namespace tellix
