/*
 * Turns a closed chain code into a pixel count, using the shoelace sum for the area.
 */
#include "tracing/outline_check.h"

#include <cstdlib>

#include "formats/chain_step.h"

namespace tellix {

std::int64_t EnclosedPixels(const std::vector<std::int16_t>& chain) {
  std::int64_t x = 0, y = 0, twiceArea = 0;
  for (const std::int16_t code : chain) {
    const ChainStepVector step = ChainStep(code);
    twiceArea += x * step.dy - y * step.dx;
    x += step.dx;
    y += step.dy;
  }
  // A unit square walked in four steps gives (2 + 4) / 2 + 1 = 4 pixels.
  return (std::llabs(twiceArea) + static_cast<std::int64_t>(chain.size())) / 2 + 1;
}

}  // namespace tellix
