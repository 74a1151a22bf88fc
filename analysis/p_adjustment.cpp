/*
 * Both adjustments multiply p-values by a count of hypotheses and cap them at 1, returning them in
 * the input's order; an empty input gives an empty result.
 */
#include "analysis/p_adjustment.h"

#include <algorithm>
#include <numeric>

namespace tellix {

std::vector<double> BonferroniAdjusted(const std::vector<double>& p) {
  std::vector<double> adjusted;
  for (double value : p) adjusted.push_back(std::min(1.0, double(p.size()) * value));
  return adjusted;
}

std::vector<double> HolmAdjusted(const std::vector<double>& p) {
  const std::size_t m = p.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(m);
  double running = 0;
  for (std::size_t i = 0; i < m; ++i) {
    // For 0.01, 0.04, 0.03 the sorted products are 0.03, 0.06, 0.04; the running maximum lifts the
    // last to 0.06.
    running = std::max(running, std::min(1.0, double(m - i) * p[order[i]]));
    adjusted[order[i]] = running;
  }
  return adjusted;
}

}  // namespace tellix
