// The layout arithmetic of a page of contours: the margins taken from the
// printer's page, the pages a file fills, and the half sizes of a cell.
// All values are pixels of the target they are computed for.
#pragma once

#include "printing/draw_settings.h"

namespace tellix {

// The option window's margins, in percent of the page.
struct MarginPercents {
  int top = 15;
  int bottom = 20;
  int left = 10;
  int right = 10;
};

struct PageGeometry {
  int T = 0, B = 0, L = 0, R = 0;  // top, bottom, left and right margins
  int LW = 0;                      // width of the label strip
  int LH = 0;                      // offset of the label line from the top

  bool operator==(const PageGeometry&) const = default;
};

// From the printable page height `PH` and width `PW`.
PageGeometry ComputePageGeometry(int PH, int PW, const MarginPercents& margins);

// Every value times `factor`, truncated: the margins of a smaller picture.
PageGeometry ScaledGeometry(const PageGeometry& geometry, double factor);

// ceiling(pcCount / perPage); both must be at least 1.
int PageCount(int pcCount, int perPage);

// The PCs first ... last of page p (from 1).
struct PageComponents {
  int first = 0;
  int last = 0;
};
PageComponents ComponentsOfPage(int page, int pcCount, int perPage);

// Half the height and half the width of a cell on a target `width` by
// `height` pixels. The grid keeps perPage rows (or columns) on a last page
// that holds fewer PCs. The settings must show at least one kind.
struct CellHalfSize {
  int hh = 0;
  int hw = 0;
};
CellHalfSize CellHalfSizes(const DrawSettings& settings, const PageGeometry& geometry, int width,
                           int height);

}  // namespace tellix
