/*
 * Draws the outlines and labels of one page of PCs on a painter. DrawPage reads a PC's blocks in
 * turn into the one coefficient table that the file owns, and PageDrawer has to draw from it
 * before the next block overwrites it. PageDrawer turns the PC's place on the page and a cell
 * number into a centre, swapping the axes between the row and column arrangements. Half cell sizes
 * and label fonts are worked out once per page, while pen widths also depend on the painter's
 * device.
 */
#include "printing/page_drawing.h"

#include <QFontMetrics>

#include "printing/contour_drawing.h"

namespace tellix {
namespace {

// The share of a cell's half width that an outline's unit takes.
constexpr double kContourScale = 0.8;

Qt::PenStyle PenStyleOf(int lineStyle) {
  static constexpr Qt::PenStyle kStyles[kLineStyleCount] = {
      Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  // Style 0 and numbers outside the table both end in the solid line.
  return lineStyle > 0 && lineStyle < kLineStyleCount ? kStyles[lineStyle] : Qt::SolidLine;
}

// Draws `text` with the top-left corner of its line at `topLeft`.
void DrawLabel(QPainter& painter, const QFont& font, QPoint topLeft, const QString& text) {
  // The font has to be set first, because fontMetrics() measures the painter's current font.
  // drawText places the baseline, so a top at 10 with an ascent of 14 draws at 24.
  painter.setFont(font);
  painter.setPen(QPen(Qt::black));
  painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
}

class PageDrawer {
 public:
  PageDrawer(QPainter& painter, const DrawSettings& settings, const PageTarget& target,
             const LabelFonts& fonts)
      : painter_(painter),
        settings_(settings),
        target_(target),
        g_(target.geometry),
        half_(CellHalfSizes(settings, target.geometry, target.width, target.height)),
        prinFont_(TargetLabelFont(target.rules, fonts.prinNumber, target.zoom)),
        kindFont_(TargetLabelFont(target.rules, fonts.contourExplanation, target.zoom)) {}

  bool Row() const { return settings_.arrangement == Arrangement::Row; }

  void DrawPrinLabel(int k, int idx) {
    const QPoint at = Row() ? QPoint(g_.L, g_.T + 2 * idx * half_.hh)
                            : QPoint(g_.L + g_.LW + 2 * idx * half_.hw, g_.LH);
    DrawLabel(painter_, prinFont_, at, QStringLiteral("PC%1").arg(k));
  }

  void DrawOverlapped(const HarmonicTable& table, ContourKind kind, int idx) {
    const QPoint centre = Row() ? QPoint(g_.L + g_.LW + half_.hw, g_.T + (2 * idx + 1) * half_.hh)
                                : QPoint(g_.L + g_.LW + (2 * idx + 1) * half_.hw, g_.T + half_.hh);
    const OverlappedStyle& style = settings_.Style(kind);
    painter_.setPen(QPen(style.color, PenWidth(style.width), PenStyleOf(style.lineStyle)));
    DrawContour(painter_, table, centre, Scale());
    painter_.setPen(QPen(Qt::black));
  }

  void DrawAlone(const HarmonicTable& table, ContourKind kind, int idx, int cell, bool labelled) {
    // Centres lie at odd multiples of the half size: with hw 30, cell 0 is centred 30 beyond the
    // label strip and cell 1 at 90. Cell 0 is also where DrawOverlapped draws.
    const QPoint centre =
        Row() ? QPoint(g_.L + g_.LW + (2 * cell + 1) * half_.hw, g_.T + (2 * idx + 1) * half_.hh)
              : QPoint(g_.L + g_.LW + (2 * idx + 1) * half_.hw, g_.T + (2 * cell + 1) * half_.hh);
    painter_.setPen(QPen(Qt::black, PenWidth(settings_.otherWidth)));
    DrawContour(painter_, table, centre, Scale());
    if (!labelled) return;
    const QPoint at =
        Row() ? QPoint(centre.x() - half_.hw, g_.LH) : QPoint(g_.L, centre.y() - half_.hh);
    DrawLabel(painter_, kindFont_, at, KindLabel(target_.rules, kind));
  }

 private:
  double Scale() const { return kContourScale * half_.hw; }
  double PenWidth(int width) const {
    return TargetPenWidth(target_.rules, width, painter_.device()->logicalDpiX(), target_.zoom);
  }

  QPainter& painter_;
  const DrawSettings& settings_;
  const PageTarget& target_;
  const PageGeometry& g_;
  const CellHalfSize half_;
  const QFont prinFont_;
  const QFont kindFont_;
};

}  // namespace

LabelFonts DefaultLabelFonts() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(16);
  return {font, font};
}

PageOutcome DrawPage(QPainter& painter, PccFile& file, int page, const DrawSettings& settings,
                     const PageTarget& target, const LabelFonts& fonts,
                     const std::function<void()>& kindDrawn) {
  PageDrawer drawer(painter, settings, target, fonts);
  HarmonicTable& table = file.coefficients();
  const PageComponents pcs = ComponentsOfPage(page, file.pcCount(), settings.perPage);
  for (int k = pcs.first; k <= pcs.last; ++k) {
    const int idx = k - pcs.first;
    PccComponentReader reader(file.path(), k);
    // The window says which PC could not be read, in its own words.
    if (!reader.opened().ok()) return {false, k};
    drawer.DrawPrinLabel(k, idx);
    // Cells are handed out to shown kinds without gaps. With minus and plus shown they are 0 and
    // 1, or 1 and 2 when the overlapped cell takes 0.
    int cell = 0;
    for (const ContourKind kind : kContourKinds) {
      // The block is read even for a kind that is not shown, since the reader is not told the kind
      // and moves through the blocks in order. Skipping one would give the next kind the wrong
      // numbers.
      if (!reader.ReadBlock(table, file.harmoCount()).ok()) return {false, k};
      if (settings.overlapped) {
        drawer.DrawOverlapped(table, kind, idx);
        if (cell == 0) cell = 1;
      }
      if (settings.Shows(kind)) {
        drawer.DrawAlone(table, kind, idx, cell, k == pcs.first);
        ++cell;
      }
      if (kindDrawn) kindDrawn();
    }
  }
  return {};
}

}  // namespace tellix
