// The tracer that follows the outline of one object from its start pixel
// and records it as direction codes: 0 is a step to the right, counting
// counter-clockwise as seen on the screen (2 is up, toward row 0; 6 down).
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/gray_image.h"
#include "imaging/scan_rule.h"

namespace tellix {

// Room for one outline: its codes and the terminator of its line.
inline constexpr int kOutlineRoom = 1000000;
inline constexpr int kMaxOutlineCodes = kOutlineRoom - 1;

enum class TraceResult {
  Traced,
  StartIsBackground,  // the start pixel is not an object pixel (or not in the image)
  Isolated,           // the start pixel has no object neighbour
  TooLong,            // the outline needs more than kMaxOutlineCodes codes
};

// Follows the outline from (sx, sy), which must be the start pixel of its
// object under `rule`. At each pixel the eight neighbours are searched
// counter-clockwise, beginning one direction past the way back to the
// previous pixel (at the start: left for the top-row rule, down for the
// left-column rule); the first object pixel is the next step. The trace
// ends when it is back at the start pixel, whatever its direction. Pixels
// outside the image count as background.
TraceResult TraceOutline(const GrayImage& image, int sx, int sy, ScanRule rule,
                         std::vector<std::int8_t>& codes);

}  // namespace tellix
