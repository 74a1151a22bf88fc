#include "analysis/f_distribution.h"

#include <cmath>
#include <limits>

namespace tellix {
namespace {

// The continued fraction of the incomplete beta function, by the modified
// Lentz method.
double BetaFraction(double a, double b, double x) {
  constexpr int kMaxTerms = 500;
  constexpr double kEpsilon = 1e-15;
  constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;
  double c = 1, d = 1 - (a + b) * x / (a + 1);
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  double h = d;
  for (int m = 1; m <= kMaxTerms; ++m) {
    const double m2 = 2.0 * m;
    double step = m * (b - m) * x / ((a - 1 + m2) * (a + m2));
    for (int half = 0; half < 2; ++half) {
      d = 1 + step * d;
      if (std::fabs(d) < kTiny) d = kTiny;
      c = 1 + step / c;
      if (std::fabs(c) < kTiny) c = kTiny;
      d = 1 / d;
      h *= d * c;
      if (half == 0) step = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2));
    }
    if (std::fabs(d * c - 1) < kEpsilon) break;
  }
  return h;
}

// The regularised incomplete beta function I_x(a, b).
double RegularisedBeta(double x, double a, double b) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                a * std::log(x) + b * std::log1p(-x));
  // The fraction converges fast on the side of the mean; use the symmetry
  // I_x(a, b) = 1 - I_(1-x)(b, a) on the other.
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

}  // namespace

double FUpperTail(double f, double df1, double df2) {
  if (!(f > 0)) return 1;
  // P(F > f) = I_(df2 / (df2 + df1 f))(df2 / 2, df1 / 2).
  return RegularisedBeta(df2 / (df2 + df1 * f), df2 / 2, df1 / 2);
}

}  // namespace tellix
