#include "formats/elliptic_fourier.h"

#include <cmath>
#include <limits>
#include <new>

#include "formats/chain_step.h"
#include "formats/fourier_constants.h"

namespace tellix {
namespace {

// Walks the chain once, building steps, cumulative points and bounding box.
void WalkChain(std::span<const std::int16_t> codes, ChainGeometry& g) {
  g.steps.resize(codes.size());
  g.points.resize(codes.size());
  g.minX = g.minY = std::numeric_limits<double>::max();
  g.maxX = g.maxY = -std::numeric_limits<double>::max();
  double t = 0;
  int x = 0, y = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ChainStepVector step = ChainStep(codes[i]);
    t += step.length;
    x += step.dx;
    y += step.dy;
    g.steps[i] = {step.length, step.dx, step.dy};
    g.points[i] = {t, x, y};
    if (x < g.minX) g.minX = x;
    if (x > g.maxX) g.maxX = x;
    if (y < g.minY) g.minY = y;
    if (y > g.maxY) g.maxY = y;
  }
  g.perimeter = t;
}

// A0 and C0: the mean of x and y over the arc length of the polygon.
void ComputeCentre(const ChainGeometry& g, HarmonicTable& table) {
  double sx = 0, sy = 0;
  int previousX = 0, previousY = 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const auto& step = g.steps[i];
    sx += step.dt * (2 * previousX + step.dx);
    sy += step.dt * (2 * previousY + step.dy);
    previousX = g.points[i].x;
    previousY = g.points[i].y;
  }
  table[0] = {sx / (2 * g.perimeter), 0, sy / (2 * g.perimeter), 0};
}

void ComputeHarmonic(const ChainGeometry& g, int n, HarmonicRow& row) {
  const double T = g.perimeter;
  const double m = (2.0 * n) * kPi / T;
  double previousCos = 1, previousSin = 0;
  double sumXCos = 0, sumXSin = 0, sumYCos = 0, sumYSin = 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const auto& step = g.steps[i];
    const double angle = m * g.points[i].t;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    const double dCos = cosine - previousCos, dSin = sine - previousSin;
    const double xRate = step.dx / step.dt, yRate = step.dy / step.dt;
    sumXCos += xRate * dCos;
    sumXSin += xRate * dSin;
    sumYCos += yRate * dCos;
    sumYSin += yRate * dSin;
    previousCos = cosine;
    previousSin = sine;
  }
  const double f = T / ((2.0 * n * n) * kPi * kPi);
  row = {f * sumXCos, f * sumXSin, f * sumYCos, f * sumYSin};
}

}  // namespace

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry) {
  if (codes.empty()) return false;
  ChainGeometry g;
  try {
    WalkChain(codes, g);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ComputeCentre(g, table);
  for (int n = 1; n <= table.harmonics(); ++n) ComputeHarmonic(g, n, table[n]);
  geometry = std::move(g);
  return true;
}

OutlinePoint EvaluateEllipticFourier(const HarmonicTable& table, double phi, bool withCentre) {
  double x = 0, y = 0;
  for (int n = 1; n <= table.harmonics(); ++n) {
    const auto& row = table[n];
    const double angle = n * phi;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    x += row.a * cosine + row.b * sine;
    y += row.c * cosine + row.d * sine;
  }
  if (withCentre) {
    x += table.A0();
    y += table.C0();
  }
  return {x, y};
}

}  // namespace tellix
