/*
 * Paints the two square displays of an outline and its Fourier reconstruction. Both functions map
 * their curves to pixels first and then paint from back to front, so later strokes cover earlier
 * ones. The left display takes its scale from the chain's bounds, the right one a fixed scale
 * around the centre.
 */
#include "converter/outline_displays.h"

#include <cmath>

#include <QPainter>
#include <QPolygon>

#include "formats/fourier_constants.h"
#include "ui/panel_mapping.h"

namespace tellix {
namespace {

const QColor kOutlineColor(255, 255, 255);
const QColor kStartColor(255, 255, 0);
const QColor kReconstructionColor(0, 255, 255);
const QColor kAxisColor(128, 128, 128);
const QColor kEllipseStartColor(0, 0, 255);
const QColor kEllipseColor(255, 0, 0);
const QColor kNormalisedColor(0, 255, 0);

// The left display's outline spans this share of the width.
constexpr double kChainFill = 0.9;
// The right display samples one turn at this many steps.
constexpr int kNefSteps = 100;

// A circle in the box from (x - r, y - r) to (x + r, y + r), right and bottom
// edges excluded, filled black.
void StartMark(QPainter& painter, QPoint centre, int r, const QColor& color) {
  // The black filling hides lines drawn before the mark, so callers draw it ahead of the curve
  // that should run across it.
  painter.setPen(color);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r - 1, 2 * r - 1));
  painter.setBrush(Qt::NoBrush);
}

// Does not join the last point to the first, unlike drawPolygon.
void DrawOpenLine(QPainter& painter, const QPolygon& line, const QColor& color) {
  painter.setPen(color);
  painter.drawPolyline(line);
}

}  // namespace

void DrawChainDisplay(QImage& picture, const ChainGeometry& geometry, const HarmonicTable& raw) {
  picture.fill(Qt::black);
  // Without points there is no front() to mark and no scale to fit.
  if (geometry.points.empty()) return;
  PanelBounds bounds;
  bounds.Include(geometry.minX, geometry.minY);
  bounds.Include(geometry.maxX, geometry.maxY);
  // Only the chain sets the scale, and the reconstruction shares it so that the two can be
  // compared. At width 253 a chain 3 units wide gets 0.9 * 253 / 3 = 75.9 pixels per unit.
  const PanelMapping map = PanelMapping::Fitted(bounds, picture.width(), kChainFill);

  QPolygon outline, reconstruction;
  for (const auto& point : geometry.points) {
    outline << map(point.x, point.y);
    // The share of the perimeter walked becomes the phase, so each reconstructed point belongs to
    // one chain point.
    const double phi = kFullTurn * point.t / geometry.perimeter;
    const OutlinePoint fourier = EvaluateEllipticFourier(raw, phi, true);
    reconstruction << map(fourier.x, fourier.y);
  }

  QPainter painter(&picture);
  painter.setPen(kOutlineColor);
  painter.drawPolygon(outline);
  StartMark(painter, outline.front(), 3, kStartColor);
  DrawOpenLine(painter, reconstruction, kReconstructionColor);
}

void DrawNefDisplay(QImage& picture, const HarmonicTable& normalised) {
  const int W = picture.width();
  const int c = W / 2;
  picture.fill(Qt::black);
  // At width 253, c is 126 and a unit spans 84 pixels.
  const PanelMapping map = PanelMapping::Centred(c, c * 2.0 / 3);

  QPolygon ellipse, reconstruction;
  const HarmonicRow& first = normalised[1];
  // Runs through k = 100, giving 101 points, so that the open line comes back to its start. The
  // factor 0.01 below must stay the inverse of kNefSteps.
  for (int k = 0; k <= kNefSteps; ++k) {
    const double phi = k * kFullTurn * 0.01;
    const double cosine = std::cos(phi), sine = std::sin(phi);
    ellipse << map(first.a * cosine + first.b * sine, first.c * cosine + first.d * sine);
    const OutlinePoint point = EvaluateEllipticFourier(normalised, phi, false);
    reconstruction << map(point.x, point.y);
  }

  QPainter painter(&picture);
  painter.setPen(kAxisColor);
  painter.drawLine(c, 0, c, W);
  painter.drawLine(0, c, W, c);
  StartMark(painter, ellipse.front(), 2, kEllipseStartColor);
  DrawOpenLine(painter, ellipse, kEllipseColor);
  StartMark(painter, reconstruction.front(), 2, kReconstructionColor);
  DrawOpenLine(painter, reconstruction, kNormalisedColor);
}

}  // namespace tellix
