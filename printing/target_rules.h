// What differs between drawing a page on the preview and on paper: pen
// widths, label fonts and the kind labels. Everything else is the same.
#pragma once

#include <QFont>
#include <QString>

#include "printing/draw_settings.h"

namespace tellix {

enum class DrawTarget { Preview, Paper };

// The pen width, in target pixels, for a width setting: half of it, rounded
// half to even, on the preview (0 draws one pixel); the setting on paper.
int TargetPenWidth(DrawTarget target, int width);

// The chosen label font as the target uses it: on the preview its pixel
// height halved and rounded; on paper its size in points, so the device's
// resolution decides the pixels. A font given in pixels counts 96 per inch.
QFont TargetLabelFont(DrawTarget target, const QFont& chosen);

// "-2StD", "Mean", "+2StD" on the preview; "-2S.D.", "Mean", "+2S.D." on paper.
QString KindLabel(DrawTarget target, ContourKind kind);

}  // namespace tellix
