/*
 * Scores a one-way design in two ways. ApproximateManova turns the eigenvalues of W^-1 B into a
 * statistic, its F and a tail probability; ManovaExtremeness gives only a value to rank by, from
 * thetas. The names and option words come from one table, so a new statistic needs a row there and
 * a case in both switches.
 */
#include "analysis/manova_statistics.h"

#include <algorithm>
#include <cmath>

#include "analysis/f_distribution.h"

namespace tellix {
namespace {

struct Named {
  ManovaStatistic statistic;
  const char* name;
  const char* title;
  const char* word;
};

constexpr Named kNames[] = {
    {ManovaStatistic::Pillai, "Pillai", "Pillai's trace", "pillai"},
    {ManovaStatistic::Wilks, "Wilks", "Wilks' lambda", "wilks"},
    {ManovaStatistic::HotellingLawley, "Hotelling-Lawley", "Hotelling-Lawley trace",
     "hotelling-lawley"},
    {ManovaStatistic::Roy, "Roy", "Roy's largest root", "roy"},
};

const Named& NamedOf(ManovaStatistic statistic) {
  for (const Named& named : kNames)
    if (named.statistic == statistic) return named;
  return kNames[0];
}

}  // namespace

// Written out by hand, so it must be kept in step with the words in kNames.
const char* const kManovaStatisticWords = "pillai, wilks, hotelling-lawley or roy";

const char* ManovaStatisticName(ManovaStatistic statistic) {
  return NamedOf(statistic).name;
}

const char* ManovaStatisticTitle(ManovaStatistic statistic) {
  return NamedOf(statistic).title;
}

const char* ManovaStatisticWord(ManovaStatistic statistic) {
  return NamedOf(statistic).word;
}

std::optional<ManovaStatistic> ManovaStatisticOfWord(const std::string& word) {
  for (const Named& named : kNames)
    if (word == named.word) return named.statistic;
  return std::nullopt;
}

ManovaApproximation ApproximateManova(ManovaStatistic statistic,
                                      const std::vector<double>& eigenvalues, int groupsLessOne,
                                      int residual) {
  const double p = static_cast<double>(eigenvalues.size()), q = groupsLessOne;
  // Three variables, three groups and residual 12 give p = 3, q = 2, s = 2, m = 0 and n = 4;
  // Pillai's degrees of freedom are then 2 * 3 = 6 and 2 * 11 = 22.
  const double s = std::min(p, q), m = (std::fabs(p - q) - 1) / 2, n = (residual - p - 1) / 2.0;
  ManovaApproximation a;
  switch (statistic) {
    case ManovaStatistic::Pillai: {
      // An infinite eigenvalue counts as 1, the limit of e / (1 + e), which would otherwise come
      // out as NaN.
      for (double e : eigenvalues) a.value += std::isinf(e) ? 1 : e / (1 + e);
      a.df1 = s * (2 * m + s + 1);
      a.df2 = s * (2 * n + s + 1);
      a.f = (2 * n + s + 1) / (2 * m + s + 1) * a.value / (s - a.value);
      break;
    }
    case ManovaStatistic::Wilks: {
      a.value = 1;
      for (double e : eigenvalues) a.value /= 1 + e;
      // Rao's F.
      const double t1 = residual - (p - q + 1) / 2, t2 = (p * q - 2) / 4;
      // For p = 1, q = 2 or the reverse the fraction would be 0 / 0, so t3 is 1. For p = 3, q = 2
      // it is sqrt(32 / 8) = 2.
      const double t3 =
          p * p + q * q - 5 > 0 ? std::sqrt((p * p * q * q - 4) / (p * p + q * q - 5)) : 1;
      a.df1 = p * q;
      a.df2 = t1 * t3 - 2 * t2;
      a.f = (std::pow(a.value, -1 / t3) - 1) * a.df2 / p / q;
      break;
    }
    case ManovaStatistic::HotellingLawley: {
      for (double e : eigenvalues) a.value += e;
      a.df1 = s * (2 * m + s + 1);
      a.df2 = 2 * (s * n + 1);
      a.f = a.df2 * a.value / s / s / (2 * m + s + 1);
      break;
    }
    case ManovaStatistic::Roy: {
      // Needs at least one eigenvalue, since the result of max_element is dereferenced.
      a.value = *std::max_element(eigenvalues.begin(), eigenvalues.end());
      a.df1 = std::max(p, q);
      a.df2 = residual - a.df1 + q;
      a.f = a.df2 * a.value / a.df1;
      break;
    }
  }
  // Groups without overlap leave nothing of W in some direction.
  if (!std::isfinite(a.f) || a.f < 0) a.f = INFINITY;
  // An infinite F has no upper tail, so FUpperTail is not called for it.
  a.pF = std::isinf(a.f) ? 0 : FUpperTail(a.f, a.df1, a.df2);
  return a;
}

double ManovaExtremeness(ManovaStatistic statistic, const std::vector<double>& thetas) {
  double x = 0;
  for (double t : thetas) {
    // Rounding can carry a theta just past 1, where log1p would give NaN and theta / (1 - theta) a
    // negative value.
    const double theta = std::clamp(t, 0.0, 1.0);
    switch (statistic) {
      case ManovaStatistic::Pillai:
        x += theta;
        break;
      case ManovaStatistic::Wilks:
        // 1 - theta equals 1 / (1 + lambda), so the sum is -log of Wilks' lambda.
        x -= std::log1p(-theta);
        break;
      case ManovaStatistic::HotellingLawley:
        // Turns theta back into its eigenvalue: 0.75 gives 3.
        x += theta / (1 - theta);
        break;
      case ManovaStatistic::Roy:
        x = std::max(x, theta);  // the largest root grows with the largest theta
        break;
    }
  }
  return x;
}

}  // namespace tellix
