// The threshold Binarize Image takes from the histogram. The discriminant
// threshold t is the top of the dark class, levels 0 ... t, while Binarize
// Image makes the levels below its threshold objects; so the dark class
// becomes object at the threshold t + 1 (and, for bright objects, the
// levels above t). A threshold typed by the user keeps its meaning: the
// levels below it are the dark objects.
#pragma once

#include <optional>

#include "tracing/image_steps.h"

namespace tellix {

// The threshold for Binarize Image from the discriminant threshold `found`
// of `histogram`, or nothing when `found` is a failure (negative) or splits
// no pixels from the others (an image of one grey level).
std::optional<int> ObjectThreshold(int found, const Histogram& histogram);

// The most frequent level of each of the discriminant classes, dark and
// bright; `bright` is empty for an image of one level.
struct MainLevels {
  int dark = 0;
  std::optional<int> bright;
};
MainLevels FindMainLevels(int found, const Histogram& histogram);

// The threshold halfway between the two main levels, which makes the
// dark one object.
inline int MiddleThreshold(const MainLevels& levels) {
  return (levels.dark + levels.bright.value_or(levels.dark) + 1) / 2;
}

}  // namespace tellix
