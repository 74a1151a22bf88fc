// The four MANOVA statistics of a one-way design and their approximate F
// tests, as R's summary.manova computes them: Pillai's trace, Wilks'
// lambda, the Hotelling-Lawley trace and Roy's largest root, each from the
// eigenvalues of W^-1 B.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tellix {

enum class ManovaStatistic { Pillai, Wilks, HotellingLawley, Roy };

inline constexpr ManovaStatistic kManovaStatistics[] = {
    ManovaStatistic::Pillai, ManovaStatistic::Wilks, ManovaStatistic::HotellingLawley,
    ManovaStatistic::Roy};

// "Pillai", "Wilks", "Hotelling-Lawley", "Roy", as R names them.
const char* ManovaStatisticName(ManovaStatistic statistic);
// "Pillai's trace", "Wilks' lambda", "Hotelling-Lawley trace", "Roy's
// largest root", for reports.
const char* ManovaStatisticTitle(ManovaStatistic statistic);
// The option word: "pillai", "wilks", "hotelling-lawley", "roy".
const char* ManovaStatisticWord(ManovaStatistic statistic);
std::optional<ManovaStatistic> ManovaStatisticOfWord(const std::string& word);
// "pillai, wilks, hotelling-lawley or roy", for messages.
extern const char* const kManovaStatisticWords;

struct ManovaApproximation {
  double value = 0;  // the statistic
  double f = 0;      // its approximate F (infinite when the groups do not overlap)
  double df1 = 0;
  double df2 = 0;
  double pF = 1;
};

// `eigenvalues` holds all p eigenvalues of W^-1 B (p the number of
// variables, zeros included); q = groups - 1, residual = objects - groups.
ManovaApproximation ApproximateManova(ManovaStatistic statistic,
                                      const std::vector<double>& eigenvalues, int q, int residual);

// How extreme `eigenvalues` are by the statistic, larger the more extreme:
// the statistic itself, but -log of Wilks' lambda, which falls as the
// groups part. Finite for eigenvalues of W^-1 B given as theta = lambda /
// (1 + lambda), those of B T^-1, which a permutation test works with.
double ManovaExtremeness(ManovaStatistic statistic, const std::vector<double>& thetas);

}  // namespace tellix
