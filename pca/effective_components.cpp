#include "pca/effective_components.h"

#include <algorithm>

#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr int kLowestProposal = 1;
constexpr int kHighestProposal = 20;

}  // namespace

int EffectiveCount(const std::vector<double>& eigenvalues) {
  double total = 0;
  for (double value : eigenvalues) total += value;
  const double share = 1.0 / static_cast<double>(eigenvalues.size());
  int count = 0;
  for (double value : eigenvalues) {
    const double shown = ParseStrtod(FormatExponent(value, kResultGridForm));
    if (shown / total > share) ++count;
  }
  return count;
}

int ProposedComponentCount(const std::vector<double>& eigenvalues) {
  return std::clamp(EffectiveCount(eigenvalues), kLowestProposal, kHighestProposal);
}

}  // namespace tellix
