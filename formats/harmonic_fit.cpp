#include "formats/harmonic_fit.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"

namespace tellix {
namespace {

// What is left of the power after the first harmonic is taken as nothing
// when it is below this share of the total: an ellipse's rounding residue.
constexpr double kNegligiblePowerShare = 1e-12;

// The mean of |p - centre|^2 over the arc length of the polygon: each step
// from u to u + v, walked over dt, adds dt (|u|^2 + u.v + |v|^2 / 3).
double TotalPower(const ChainGeometry& g, double A0, double C0) {
  double sum = 0, ux = -A0, uy = -C0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const auto& step = g.steps[i];
    const double vx = step.dx, vy = step.dy;
    sum += step.dt * (ux * ux + uy * uy + ux * vx + uy * vy + (vx * vx + vy * vy) / 3);
    ux = g.points[i].x - A0;
    uy = g.points[i].y - C0;
  }
  return sum / g.perimeter;
}

// Adds, for every n, the distance of each chain point from the
// reconstruction with n harmonics at the point's phase. The harmonics'
// angles n * phi come from the angle-addition recurrence, which is exact
// enough for distances in pixels.
void FillErrors(const ChainGeometry& g, const HarmonicTable& table, HarmonicFit& fit) {
  const int N = table.harmonics();
  fit.meanError.assign(N, 0);
  fit.maxError.assign(N, 0);
  for (const auto& point : g.points) {
    const double phi = kFullTurn * point.t / g.perimeter;
    const double cos1 = std::cos(phi), sin1 = std::sin(phi);
    double cosN = 1, sinN = 0;
    double x = table.A0(), y = table.C0();
    for (int n = 1; n <= N; ++n) {
      const double c = cosN * cos1 - sinN * sin1, s = sinN * cos1 + cosN * sin1;
      cosN = c;
      sinN = s;
      x += table[n].a * c + table[n].b * s;
      y += table[n].c * c + table[n].d * s;
      const double distance = std::hypot(x - point.x, y - point.y);
      fit.meanError[n - 1] += distance;
      fit.maxError[n - 1] = std::max(fit.maxError[n - 1], distance);
    }
  }
  for (double& e : fit.meanError) e /= static_cast<double>(g.points.size());
}

}  // namespace

double HarmonicPower(const HarmonicRow& row) {
  return (row.a * row.a + row.b * row.b + row.c * row.c + row.d * row.d) / 2;
}

void FillPowerShares(const HarmonicTable& table, double totalPower, HarmonicFit& fit) {
  const int N = table.harmonics();
  fit.totalPower = totalPower;
  fit.powerShare.assign(N, 1);
  fit.powerShareWithoutFirst.assign(N, 1);
  const double first = HarmonicPower(table[1]);
  const double rest = totalPower - first;
  double cumulative = 0;
  for (int n = 1; n <= N; ++n) {
    cumulative += HarmonicPower(table[n]);
    if (totalPower > 0) fit.powerShare[n - 1] = cumulative / totalPower;
    if (rest > kNegligiblePowerShare * totalPower)
      fit.powerShareWithoutFirst[n - 1] = (cumulative - first) / rest;
  }
}

std::optional<HarmonicFit> FitHarmonics(std::span<const std::int16_t> codes, int maxHarmonics) {
  try {
    HarmonicTable table(maxHarmonics);
    ChainGeometry geometry;
    if (!ComputeEllipticFourier(codes, table, geometry)) return std::nullopt;
    HarmonicFit fit;
    FillPowerShares(table, TotalPower(geometry, table.A0(), table.C0()), fit);
    FillErrors(geometry, table, fit);
    return fit;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<int> HarmonicsReaching(std::span<const double> shares, double target) {
  for (std::size_t i = 0; i < shares.size(); ++i)
    if (shares[i] >= target) return static_cast<int>(i) + 1;
  return std::nullopt;
}

}  // namespace tellix
