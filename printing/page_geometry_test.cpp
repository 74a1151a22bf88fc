// The layout arithmetic: margins, pages and their PCs, and cell sizes.
#include "printing/page_geometry.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(PageGeometry, MarginsAndLabelPlacesAreTruncatedSharesOfThePage) {
  // A4 at 1200 dpi.
  const PageGeometry g = ComputePageGeometry(14031, 9921, MarginPercents{});
  EXPECT_EQ(g, (PageGeometry{2104, 2806, 992, 992, 992, 1403}));
  // Unrounded, the nonzero values are 299.7, 499.5, 149.7, 49.9 and 99.9, so rounding to nearest
  // anywhere would fail here.
  EXPECT_EQ(ComputePageGeometry(999, 499, {30, 50, 0, 30}),
            (PageGeometry{299, 499, 0, 149, 49, 99}));
}

TEST(PageGeometry, PagesAndTheirComponents) {
  struct Case {
    int pcCount, perPage, pages, page, first, last;
  };
  // Covers a short last page, a last page filled exactly, and a single page with fewer PCs than it
  // has room for.
  const Case cases[] = {
      {12, 5, 3, 1, 1, 5}, {12, 5, 3, 3, 11, 12}, {10, 5, 2, 2, 6, 10},
      {3, 3, 1, 1, 1, 3},  {1, 1, 1, 1, 1, 1},    {7, 20, 1, 1, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pcCount << " PCs at " << c.perPage << ", page " << c.page);
    EXPECT_EQ(PageCount(c.pcCount, c.perPage), c.pages);
    const PageComponents pcs = ComponentsOfPage(c.page, c.pcCount, c.perPage);
    EXPECT_EQ(pcs.first, c.first);
    EXPECT_EQ(pcs.last, c.last);
  }
}

TEST(PageGeometry, CellsShareTheAreaInsideTheMarginsAndTheLabelStrip) {
  // The label line offset of 70 takes no part in the cell size; the height loses just the top and
  // bottom margins.
  const PageGeometry g{100, 200, 50, 60, 40, 70};
  DrawSettings settings;  // Row, four kinds, 5 per page
  // (1000 - 300) / 10 = 70; (900 - 150) / 8 = 93.75
  EXPECT_EQ(CellHalfSizes(settings, g, 900, 1000).hh, 70);
  EXPECT_EQ(CellHalfSizes(settings, g, 900, 1000).hw, 93);
  settings.arrangement = Arrangement::Column;
  // With the arrangement turned, two kinds share the height, 700 / 4 = 175, and five PCs share the
  // width, 750 / 10 = 75.
  settings.alone = {false, true, false};  // two kinds
  EXPECT_EQ(CellHalfSizes(settings, g, 900, 1000).hh, 175);
  EXPECT_EQ(CellHalfSizes(settings, g, 900, 1000).hw, 75);
}

}  // namespace
}  // namespace tellix
