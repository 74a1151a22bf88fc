#include "converter/normalization.h"

#include <cmath>
#include <limits>
#include <new>
#include <optional>

#include "formats/chain_step.h"
#include "formats/elliptic_fourier.h"
#include "formats/fourier_constants.h"
#include "formats/harmonic_ellipse.h"
#include "formats/harmonic_rotation.h"

namespace tellix {
namespace {

// A quarter of the parameter period, as the first-harmonic method steps it.
constexpr double kQuarterTurn = 1.570796326794895;

// At most two phases a quarter period apart are tried: in exact arithmetic
// one of them lies on the major axis, and further quarter steps would only
// repeat the two.
constexpr int kMaxPhaseTries = 2;

// Turns a failed allocation into an empty optional, which the callers report as OutOfMemory
// instead of letting the exception out.
std::optional<HarmonicTable> ResultTable(const HarmonicTable& table) {
  try {
    return HarmonicTable(table.harmonics());
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Starts at row 1 so that the centre in row 0 survives; `from` needs at least as many harmonics as
// `to`.
void CopyHarmonics(const HarmonicTable& from, HarmonicTable& to) {
  for (int n = 1; n <= to.harmonics(); ++n) to[n] = from[n];
}

// The common ending of every normalisation and turn: rotate into a fresh
// table and copy rows 1 ... N back.
NormalizeStatus Rotate(HarmonicTable& table, double theta, double psi, double E) {
  // Written as a negation so that a NaN size is refused along with zero.
  if (!(E > 0)) return NormalizeStatus::ZeroSize;
  auto result = ResultTable(table);
  if (!result) return NormalizeStatus::OutOfMemory;
  RotateHarmonics(table, theta, psi, E, *result);
  CopyHarmonics(*result, table);
  return NormalizeStatus::Done;
}

}  // namespace

// Solves tan(2 theta) = 2(ab + cd) / (a² + c² - b² - d²) for a phase on an axis of the ellipse,
// then checks whether it is the major one. For the row {1, 0, 0, 2} theta is 0 and E is 1, which
// leaves |d1| = 2; a quarter turn on, E is 2 and |d1| = 1/2, so the second try is kept.
NormalizeStatus NormalizeByFirstHarmonic(HarmonicTable& table) {
  auto result = ResultTable(table);
  if (!result) return NormalizeStatus::OutOfMemory;
  const auto [a, b, c, d] = table[1];
  const double numerator = 2 * (a * b + c * d);
  const double denominator = a * a + c * c - b * b - d * d;
  // Zero over zero, a circle, would give NaN and is set to phase 0. A zero denominator alone is
  // harmless: atan of infinity gives theta = ±pi/4.
  double theta =
      (numerator == 0 && denominator == 0) ? 0 : 0.5 * std::atan(numerator / denominator);
  for (int attempt = 0; attempt < kMaxPhaseTries; ++attempt) {
    const double x = a * std::cos(theta) + b * std::sin(theta);
    const double y = c * std::cos(theta) + d * std::sin(theta);
    const double E = std::sqrt(x * x + y * y);
    if (!(E > 0)) return NormalizeStatus::ZeroSize;
    // Each try rotates the untouched `table`, not the previous result, so the tries do not add up.
    RotateHarmonics(table, theta, std::atan2(y, x), E, *result);
    // |d1| above 1 means the minor axis was taken as the unit.
    if (!(std::fabs((*result)[1].d) > 1)) break;
    theta += kQuarterTurn;
  }
  CopyHarmonics(*result, table);
  return NormalizeStatus::Done;
}

// The negated comparison makes a NaN axis count as negligible too. A perimeter of 8 puts the limit
// at 8e-9.
bool FirstHarmonicIsNegligible(const HarmonicRow& first, double perimeter) {
  return !(HarmonicEllipseAxes(first).semiMajor >= kNegligibleFirstHarmonic * perimeter);
}

namespace {

// Walks the points an outline reaches one by one, each `at(i)` with the
// length `step(i)` walked to it, and takes the first of the points farthest
// from (A0, C0).
template <typename At, typename Step>
LongestRadius Farthest(std::size_t count, double A0, double C0, At at, Step step) {
  double length = 0, longest = -std::numeric_limits<double>::max(), lengthAtLongest = 0;
  LongestRadius radius{0, 0, 0};
  for (std::size_t i = 0; i < count; ++i) {
    length += step(i);
    const auto [x, y] = at(i);
    const double D = (x - A0) * (x - A0) + (y - C0) * (y - C0);
    if (D > longest) {
      longest = D;
      lengthAtLongest = length;
      radius.xm = x;
      radius.ym = y;
    }
  }
  radius.fraction = length > 0 ? lengthAtLongest / length : 0;
  return radius;
}

}  // namespace

LongestRadius FindLongestRadius(std::span<const std::int16_t> codes, double A0, double C0) {
  int x = 0, y = 0;
  return Farthest(
      codes.size(), A0, C0,
      [&](std::size_t i) {
        const ChainStepVector step = ChainStep(codes[i]);
        x += step.dx;
        y += step.dy;
        return std::pair<int, int>(x, y);
      },
      [&](std::size_t i) { return ChainStep(codes[i]).length; });
}

LongestRadius FindLongestRadius(const std::vector<PolygonPoint>& points, double A0, double C0) {
  const std::size_t n = points.size();
  return Farthest(
      n, A0, C0,
      [&](std::size_t i) {
        const PolygonPoint& p = points[(i + 1) % n];
        return std::pair<double, double>(p.x, p.y);
      },
      [&](std::size_t i) {
        const PolygonPoint &from = points[i], &to = points[(i + 1) % n];
        const double dx = to.x - from.x, dy = to.y - from.y;
        return std::sqrt(dx * dx + dy * dy);
      });
}

// The radius is in the chain's coordinates, so the table must still be the raw one whose centre
// the search used.
NormalizeStatus NormalizeByLongestRadius(HarmonicTable& table, const LongestRadius& radius) {
  const double dx = radius.xm - table.A0(), dy = radius.ym - table.C0();
  return Rotate(table, kFullTurn * radius.fraction, std::atan2(dy, dx),
                std::sqrt(dy * dy + dx * dx));
}

// Angle and size come from the series itself, evaluated without the centre, so the new start lands
// on (1, 0) whatever was done to the table before.
NormalizeStatus TurnStartingPoint(HarmonicTable& table, int degrees) {
  const double theta = kFullTurn * (degrees / 360.0);
  const OutlinePoint point = EvaluateEllipticFourier(table, theta, false);
  return Rotate(table, theta, std::atan2(point.y, point.x),
                std::sqrt(point.x * point.x + point.y * point.y));
}

// Half a period multiplies harmonic n by (-1)^n and the 180 degree turn negates every harmonic;
// for odd n the two cancel, leaving a sign change for even n. It allocates nothing and cannot
// fail.
void TurnHalfRound(HarmonicTable& table) {
  for (int n = 2; n <= table.harmonics(); n += 2) {
    auto& row = table[n];
    row = {-row.a, -row.b, -row.c, -row.d};
  }
}

}  // namespace tellix
