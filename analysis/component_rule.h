// How many principal components a discriminant analysis can use before it
// fits the sample's noise: Williams and Titus (1988, Ecology 69: 1275-1285)
// ask for at least three objects per variable in the smallest group.
#pragma once

#include <string>

namespace tellix {

inline constexpr int kObjectsPerVariable = 3;

// What too many components risk, said before the rule.
inline constexpr const char* kOverfittingText = "may fit the noise of the sample";

// The most components the rule allows for a smallest group of `smallest`.
inline int MostComponentsForGroupSize(int smallest) {
  return smallest / kObjectsPerVariable;
}

// "Williams and Titus (1988) ask for at least three objects per variable in
// the smallest group (8 objects), so at most 2 components".
std::string ComponentRuleText(int smallest);

}  // namespace tellix
