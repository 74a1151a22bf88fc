/*
 * Turns an item number of the zoom list into a preview width, and a zoom step into another item
 * number; the numbers are positions in PreviewZoomItems, so list, enum and kShares must keep one
 * order.
 */
#include "printing/preview_zoom.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "printing/preview_target.h"

namespace tellix {
namespace {

enum : int { kFitPage, kFitWidth, kFirstShare };
constexpr std::array<int, 8> kShares = {25, 50, 75, 100, 150, 200, 300, 400};  // per cent
constexpr int kMinimumWidth = 50;

int ShareWidth(int share) {
  return kPreviewWidth * share / 100;
}

}  // namespace

QStringList PreviewZoomItems() {
  QStringList items{QStringLiteral("Fit Page"), QStringLiteral("Fit Width")};
  for (const int share : kShares) items << QStringLiteral("%1 %").arg(share);
  return items;
}

int DefaultPreviewZoom() {
  // Index 3 of kShares is 100 per cent.
  return kFirstShare + 3;
}

bool FollowsArea(int item) {
  return item == kFitPage || item == kFitWidth;
}

int SteppedPreviewZoom(int item, int steps, int currentWidth) {
  int share = item - kFirstShare;
  // A fit item has no share of its own, so the nearest one is sought: a current width of 420 is
  // nearest to 400, the 100 % share. On a tie the smaller share stays.
  if (FollowsArea(item)) {
    share = 0;
    for (int i = 1; i < static_cast<int>(kShares.size()); ++i)
      if (std::abs(ShareWidth(kShares[i]) - currentWidth) <
          std::abs(ShareWidth(kShares[share]) - currentWidth))
        share = i;
  }
  return kFirstShare + std::clamp(share + steps, 0, static_cast<int>(kShares.size()) - 1);
}

int PreviewWidthFor(int item, QSize area, int scrollBarWidth, int PH, int PW) {
  int width = 0;
  if (item == kFitWidth)
    width = area.width() - scrollBarWidth;
  else if (item == kFitPage)
    width = std::min<long long>(area.width(), static_cast<long long>(area.height()) * PW / PH);
  else
    width = ShareWidth(kShares[item - kFirstShare]);
  // A tiny or negative area width still gives a picture that can be drawn.
  return std::max(width, kMinimumWidth);
}

}  // namespace tellix
