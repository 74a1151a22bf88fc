// Tick marks at round numbers along a plot axis, and their labels.
#pragma once

#include <string>
#include <vector>

namespace tellix {

struct AxisTicks {
  std::vector<double> values;  // within [low, high], ascending
  double step = 0;
};

// About `target` ticks at multiples of 1, 2 or 5 times a power of ten.
AxisTicks RoundTicks(double low, double high, int target = 5);

// The value with as many decimals as the step needs ("0.05", "-0.1", "2").
std::string TickLabel(double value, double step);

}  // namespace tellix
