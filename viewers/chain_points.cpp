/*
 * Adds each code's step to a running position and stores the sum, so codes 0, 2 give (1, 0), then
 * (1, 1).
 */
#include "viewers/chain_points.h"

#include "formats/chain_step.h"

namespace tellix {

std::vector<OutlinePoint> ChainToPoints(std::span<const std::int16_t> codes) {
  std::vector<OutlinePoint> points;
  points.reserve(codes.size());
  int x = 0, y = 0;
  for (const std::int16_t code : codes) {
    const ChainStepVector step = ChainStep(code);
    x += step.dx;
    y += step.dy;
    points.push_back({static_cast<double>(x), static_cast<double>(y)});
  }
  return points;
}

}  // namespace tellix
