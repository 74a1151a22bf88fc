// The preview of a page: a picture 400 pixels wide in the proportions of the
// printer's page, its margins those of the page scaled to it, and the caption
// that names its PCs.
#pragma once

#include <QImage>
#include <QString>

#include "printing/page_drawing.h"

namespace tellix {

inline constexpr int kPreviewWidth = 400;

// The preview target `width` pixels wide for a printable page `PH` high and
// `PW` wide whose geometry is `geometry`; pens and fonts grow with the width.
PageTarget PreviewTarget(const PageGeometry& geometry, int PH, int PW, int width = kPreviewWidth);

// A white picture of the target's size.
QImage BlankPreview(const PageTarget& target);

// "PC6 - PC10", or "PC6" for a page of one PC.
QString PageCaption(const PageComponents& components);

}  // namespace tellix
