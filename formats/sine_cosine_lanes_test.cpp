#include "formats/sine_cosine_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tellix {
namespace {

// Within a unit in the last place of the C library's values, in every lane,
// over the angles the analysis meets (up to 99 turns and a little more),
// negative ones and the quadrant boundaries.
TEST(SineCosineLanes, AgreesWithTheCLibrary) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> angle(-700, 700);
  std::vector<double> angles = {0,        -0.0,   M_PI / 4,      M_PI / 2, M_PI, 3 * M_PI / 2,
                                2 * M_PI, 1e-300, 99 * 2 * M_PI, 1e5 + 0.5};
  while (angles.size() < 100000) angles.push_back(angle(random));
  for (std::size_t i = 0; i + kLanes <= angles.size(); i += kLanes) {
    DoubleLanes x;
    for (int lane = 0; lane < kLanes; ++lane) x[lane] = angles[i + lane];
    const SineCosineLanes value = SineCosine(x);
    for (int lane = 0; lane < kLanes; ++lane) {
      SCOPED_TRACE(x[lane]);
      ASSERT_LE(std::abs(value.sine[lane] - std::sin(x[lane])), 0x1p-53);
      ASSERT_LE(std::abs(value.cosine[lane] - std::cos(x[lane])), 0x1p-53);
    }
  }
}

}  // namespace
}  // namespace tellix
