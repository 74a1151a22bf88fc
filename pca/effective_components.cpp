/*
 * Marks the eigenvalues with an above-average share of the variance, counts the marks and limits
 * that count to a proposal.
 */
#include "pca/effective_components.h"

#include <algorithm>

#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr int kLowestProposal = 1;
constexpr int kHighestProposal = 20;

}  // namespace

std::vector<bool> EffectiveMarks(const std::vector<double>& eigenvalues) {
  double total = 0;
  for (double value : eigenvalues) total += value;
  // Eigenvalues 3 and 1 give a threshold of 0.5 and shares of 0.75 and 0.25, so one is marked. The
  // total sums unrounded values.
  const double share = 1.0 / static_cast<double>(eigenvalues.size());
  std::vector<bool> marks;
  for (double value : eigenvalues)
    marks.push_back(ParseStrtod(FormatExponent(value, kResultGridForm)) / total > share);
  return marks;
}

int EffectiveCount(const std::vector<double>& eigenvalues) {
  const std::vector<bool> marks = EffectiveMarks(eigenvalues);
  return static_cast<int>(std::count(marks.begin(), marks.end(), true));
}

int ProposedComponentCount(const std::vector<double>& eigenvalues) {
  // A count of 0 still proposes 1.
  return std::clamp(EffectiveCount(eigenvalues), kLowestProposal, kHighestProposal);
}

}  // namespace tellix
