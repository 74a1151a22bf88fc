/*
 * Walks around one object, one step at a time between neighbouring object pixels, and stores each
 * step's index into kDx and kDy as its code. The first direction tried depends on the scan rule,
 * later ones on the step before. Reading through IsObject lets the walk run along the image's edge
 * without a bounds check of its own.
 */
#include "imaging/chain_tracer.h"

#include <array>

namespace tellix {
namespace {

constexpr std::array<int, 8> kDx = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr std::array<int, 8> kDy = {0, -1, -1, -1, 0, 1, 1, 1};

constexpr int kLeft = 4;
constexpr int kDown = 6;

bool IsObject(const GrayImage& image, int x, int y) {
  return image.Contains(x, y) && image.at(x, y) != 0;
}

}  // namespace

TraceResult TraceOutline(const GrayImage& image, int sx, int sy, ScanRule rule,
                         std::vector<std::int8_t>& codes) {
  codes.clear();
  if (!IsObject(image, sx, sy)) return TraceResult::StartIsBackground;
  int x = sx;
  int y = sy;
  int search = rule == ScanRule::TopRow ? kLeft : kDown;
  do {
    int found = -1;
    for (int k = 0; k < 8 && found < 0; ++k) {
      const int c = (search + k) % 8;
      if (IsObject(image, x + kDx[c], y + kDy[c])) found = c;
    }
    if (found < 0) return TraceResult::Isolated;
    // The limit also ends a walk that would not come back to its start pixel.
    if (codes.size() == kMaxOutlineCodes) return TraceResult::TooLong;
    codes.push_back(static_cast<std::int8_t>(found));
    // The way back is found + 4, and the search begins one further: after a step right (0) it
    // starts at 5, down-left.
    search = (found + 5) % 8;
    x += kDx[found];
    y += kDy[found];
  } while (x != sx || y != sy);
  return TraceResult::Traced;
}

}  // namespace tellix
