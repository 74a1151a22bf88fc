/*
 * Cuts the histogram just above the dark class and finds the peak on each side; when
 * ObjectThreshold refuses the cut, FindMainLevels searches the whole histogram as one class.
 */
#include "tracing/object_threshold.h"

#include <algorithm>

namespace tellix {

std::optional<int> ObjectThreshold(int found, const Histogram& histogram) {
  // Refusing the last level too keeps top short of end().
  if (found < 0 || found >= static_cast<int>(histogram.size()) - 1) return std::nullopt;
  const auto top = histogram.begin() + found + 1;
  const bool darkHeld = std::any_of(histogram.begin(), top, [](double p) { return p > 0; });
  const bool brightHeld = std::any_of(top, histogram.end(), [](double p) { return p > 0; });
  if (!darkHeld || !brightHeld) return std::nullopt;
  return found + 1;
}

MainLevels FindMainLevels(int found, const Histogram& histogram) {
  // Of equally frequent levels the lowest wins, as max_element returns the first.
  const auto mode = [&](auto from, auto to) {
    return static_cast<int>(std::max_element(from, to) - histogram.begin());
  };
  const std::optional<int> split = ObjectThreshold(found, histogram);
  if (!split) return {mode(histogram.begin(), histogram.end()), std::nullopt};
  const auto top = histogram.begin() + *split;
  return {mode(histogram.begin(), top), mode(top, histogram.end())};
}

}  // namespace tellix
