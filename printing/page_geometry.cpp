/*
 * Turns a page size and margin percentages into whole pixels, then divides the PCs among pages and
 * the page among cells. Margins and cell sizes drop fractions, while the page count rounds up.
 */
#include "printing/page_geometry.h"

#include <algorithm>

namespace tellix {
namespace {

// The share of the page taken by the label strip and by the label line.
constexpr double kLabelShare = 0.1;

int Percent(int size, int percent) {
  // Widened before multiplying so that size * percent cannot overflow an int.
  return static_cast<int>(static_cast<long long>(size) * percent / 100);
}

}  // namespace

PageGeometry ComputePageGeometry(int PH, int PW, const MarginPercents& margins) {
  return {Percent(PH, margins.top),           Percent(PH, margins.bottom),
          Percent(PW, margins.left),          Percent(PW, margins.right),
          static_cast<int>(PW * kLabelShare), static_cast<int>(PH * kLabelShare)};
}

PageGeometry ScaledGeometry(const PageGeometry& g, double factor) {
  auto scale = [factor](int value) { return static_cast<int>(value * factor); };
  return {scale(g.T), scale(g.B), scale(g.L), scale(g.R), scale(g.LW), scale(g.LH)};
}

int PageCount(int pcCount, int perPage) {
  // Adding perPage - 1 rounds up: 12 PCs at 5 give 16 / 5 = 3, while 10 give 14 / 5 = 2.
  return (pcCount + perPage - 1) / perPage;
}

PageComponents ComponentsOfPage(int page, int pcCount, int perPage) {
  const int first = (page - 1) * perPage + 1;
  // The last page may be short: page 3 of 12 PCs at 5 starts at 11 and ends at min(15, 12) = 12.
  return {first, std::min(first + perPage - 1, pcCount)};
}

CellHalfSize CellHalfSizes(const DrawSettings& settings, const PageGeometry& g, int width,
                           int height) {
  const int across = width - g.L - g.R - g.LW;
  const int down = height - g.T - g.B;
  const int kinds = settings.KindCount();
  // Row stacks the PCs down the page with the kinds across; otherwise the two swap.
  if (settings.arrangement == Arrangement::Row)
    return {down / (2 * settings.perPage), across / (2 * kinds)};
  return {down / (2 * kinds), across / (2 * settings.perPage)};
}

}  // namespace tellix
