/*
 * Builds the sentence that states the component limit, taking its number from
 * MostComponentsForGroupSize so that text and rule agree.
 */
#include "analysis/component_rule.h"

namespace tellix {

std::string ComponentRuleText(int smallest) {
  // Whole-number division rounds down: 8 objects give 2, and 3 to 5 give 1, the one case with the
  // singular.
  const int most = MostComponentsForGroupSize(smallest);
  return "Williams and Titus (1988) ask for at least three objects per variable in the smallest "
         "group (" +
         std::to_string(smallest) + " objects), so at most " + std::to_string(most) +
         (most == 1 ? " component" : " components");
}

}  // namespace tellix
