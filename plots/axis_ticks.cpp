/*
 * Picks a tick step of 1, 2, 5 or 10 times a power of ten near the range over the target, and
 * prints values to suit it.
 */
#include "plots/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {

AxisTicks RoundTicks(double low, double high, int target) {
  AxisTicks ticks;
  if (!(high > low) || target < 1) return ticks;
  const double rough = (high - low) / target;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  ticks.step = (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
  for (double k = std::ceil(low / ticks.step); k * ticks.step <= high; ++k)
    ticks.values.push_back(k * ticks.step + 0.0);  // + 0.0: no "-0"
  return ticks;
}

std::string TickLabel(double value, double step) {
  // The 1e-9 absorbs a log10 just under a whole number. Step 0.05 gives floor(-1.3) = -2, so two
  // decimals.
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  if (std::fabs(value) < step * 1e-6) value = 0;
  return FormatFixed(value, 0, decimals);
}

}  // namespace tellix
