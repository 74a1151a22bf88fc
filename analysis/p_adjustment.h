// p-values adjusted for testing many hypotheses at once: Holm's step-down
// method, which holds the family-wise error rate as Bonferroni's does and
// rejects at least as much.
#pragma once

#include <vector>

namespace tellix {

// min(1, m p_i) for each of the m p-values.
std::vector<double> BonferroniAdjusted(const std::vector<double>& p);

// In the order of the p-values from the smallest, p_(j) adjusted is the
// largest of min(1, (m - i + 1) p_(i)) over i <= j; returned in the order
// given. As R's p.adjust(method = "holm").
std::vector<double> HolmAdjusted(const std::vector<double>& p);

}  // namespace tellix
