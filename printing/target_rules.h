// What differs between drawing a page on the preview and on paper: pen
// widths, label fonts and the kind labels. Everything else is the same.
#pragma once

#include <QFont>
#include <QString>

#include "printing/draw_settings.h"

namespace tellix {

enum class DrawTarget { Preview, Paper };

// A width setting counts the pixels of a 300 dpi printer: on paper, in a PDF
// or an SVG drawing a width w is w/300 inch whatever the device's resolution,
// so the default 2 is a line of 0.17 mm.
inline constexpr double kPenPixelsPerInch = 300.0;

// The pen width, in target pixels, for a width setting: on the preview half
// of it times the preview's `zoom` (1 for the 400-pixel preview), rounded
// half to even (0 draws one pixel); on paper the setting's physical width at
// the device's `dotsPerInch`.
double TargetPenWidth(DrawTarget target, int width, int dotsPerInch, double zoom);

// The chosen label font as the target uses it: on the preview its pixel
// height halved, times the preview's `zoom`, and rounded; on paper its size in points, so the
// device's resolution decides the pixels. A font given in pixels counts 96 per inch.
QFont TargetLabelFont(DrawTarget target, const QFont& chosen, double zoom);

// "-2StD", "Mean", "+2StD" on the preview; "-2S.D.", "Mean", "+2S.D." on paper.
QString KindLabel(DrawTarget target, ContourKind kind);

}  // namespace tellix
