// How large the preview of a page is drawn: to fit the page or its width in
// the preview area, or at a share of the 400-pixel preview. The choices are
// the items of the page bar's zoom list, in its order.
#pragma once

#include <QSize>
#include <QStringList>

namespace tellix {

// The zoom list's items: "Fit Page", "Fit Width", then the shares from
// "25 %" to "400 %".
QStringList PreviewZoomItems();

// The item the window starts with: "100 %", the preview of the layout rules.
int DefaultPreviewZoom();

// True for the items that follow the preview area's size.
bool FollowsArea(int item);

// The item one step larger (`steps` > 0) or smaller, held to the shares;
// a fit item steps from the share nearest to `currentWidth`.
int SteppedPreviewZoom(int item, int steps, int currentWidth);

// The preview's width in pixels for `item`, in an area of `area` pixels
// (without scroll bars) for a printable page `PH` high and `PW` wide. A page
// fitted to the width is taller than the area, so its vertical scroll bar,
// `scrollBarWidth` wide, is left room.
int PreviewWidthFor(int item, QSize area, int scrollBarWidth, int PH, int PW);

}  // namespace tellix
