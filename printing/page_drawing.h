// Draws one page of contours on any painter: the preview picture, a printer
// or a PDF. Each PC of the page gets a row (or a column) of cells: the
// overlapped cell first when shown, then the kinds shown alone in the order
// -2 SD, mean, +2 SD. PC labels stand at the start of their row or column,
// kind labels once per page above their column or left of their row.
#pragma once

#include <functional>

#include <QFont>
#include <QPainter>

#include "printing/draw_settings.h"
#include "printing/page_geometry.h"
#include "printing/pcc_reader.h"
#include "printing/target_rules.h"

namespace tellix {

// The two label fonts as chosen in the option window (before the target's
// rule is applied).
struct LabelFonts {
  QFont prinNumber;          // "PC1", ...
  QFont contourExplanation;  // the kind labels
};

// Both as the option window starts them: Times New Roman (or the serif font
// that stands in for it), 16 pixels high, which is 12 points.
LabelFonts DefaultLabelFonts();

// Where a page is drawn: the target's rules and size, the margins in its
// own pixels, and for a preview how far it is zoomed from the 400-pixel one.
struct PageTarget {
  DrawTarget rules = DrawTarget::Preview;
  int width = 0;
  int height = 0;
  PageGeometry geometry;
  double zoom = 1;
};

struct PageOutcome {
  bool complete = true;
  int unreadComponent = 0;  // when not complete: the PC whose numbers could not be read
};

// Draws page `page` of `file`; the settings must show at least one kind and
// `page` must be one of the file's pages. `kindDrawn`, when given, runs
// after each kind of each PC, so that a preview can show the page growing.
// A number that cannot be read, or a file that can no longer be opened, stops
// the drawing there; what was drawn stays.
PageOutcome DrawPage(QPainter& painter, PccFile& file, int page, const DrawSettings& settings,
                     const PageTarget& target, const LabelFonts& fonts,
                     const std::function<void()>& kindDrawn = {});

}  // namespace tellix
