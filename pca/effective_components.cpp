#include "pca/effective_components.h"

#include "formats/textio/number_parse.h"

namespace tellix {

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

}  // namespace tellix
