/*
 * Works out the median scale and the images that stray from it.
 */
#include "cli/sample_scale.h"

#include <algorithm>
#include <cmath>

namespace tellix {

double SampleScale::Median() const {
  if (scales_.empty()) return 0;
  std::vector<double> values;
  for (const Scale& s : scales_) values.push_back(s.areaPerPixel);
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // 1, 2, 4 give 2; 1, 2, 4, 8 give (2 + 4) / 2 = 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<SampleScale::Scale> SampleScale::Strays() const {
  const double median = Median();
  std::vector<Scale> strays;
  // Without scales the loop is not entered, so the zero median divides nothing.
  for (const Scale& s : scales_)
    if (std::abs(s.areaPerPixel / median - 1) > kScaleAgreement) strays.push_back(s);
  return strays;
}

}  // namespace tellix
