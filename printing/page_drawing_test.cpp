// The page drawing measured through a recording paint device: where each
// outline and label goes, with which pen and font, on preview and paper.
#include "printing/page_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "formats/rounding.h"
#include "printing/contour_drawing.h"
#include "printing/preview_target.h"
#include "printing/testing/recording_paint_device.h"
#include "printing/testing/test_pcc.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A pen of width w comes to w * 120 / 300 pixels here. Width 3 gives 1.2, so the tests compare the
// real width and not a whole number.
constexpr int kWidth = 1000, kHeight = 1400, kDpi = 120;

struct Drawn {
  std::vector<RecordedPolyline> polylines;
  std::vector<RecordedText> texts;
  std::vector<QPoint> points;
  PageOutcome outcome;
};

// What a recorded outline is: the centre and the half width of its bounding
// box.
QPoint Centre(const RecordedPolyline& line) {
  // The outline must have at least one point, since the iterators are dereferenced.
  const auto [left, right] = std::minmax_element(line.points.begin(), line.points.end(),
                                                 [](QPoint a, QPoint b) { return a.x() < b.x(); });
  const auto [top, bottom] = std::minmax_element(line.points.begin(), line.points.end(),
                                                 [](QPoint a, QPoint b) { return a.y() < b.y(); });
  return {(left->x() + right->x()) / 2, (top->y() + bottom->y()) / 2};
}
int HalfWidth(const RecordedPolyline& line) {
  const auto [left, right] = std::minmax_element(line.points.begin(), line.points.end(),
                                                 [](QPoint a, QPoint b) { return a.x() < b.x(); });
  return (right->x() - left->x()) / 2;
}
// Text is recorded at its baseline, while the layout gives the top of a label, so the font's
// ascent is taken off.
QPoint TopLeft(const RecordedText& text) {
  return {static_cast<int>(text.baseline.x()), static_cast<int>(text.baseline.y()) - text.ascent};
}

class PageDrawing : public testing::Test {
 protected:
  void SetUp() override {
    fonts_.prinNumber = QFont(QStringLiteral("Times New Roman"));
    // Sizes 16 and 20 stay whole both when halved for the preview (8 and 10) and when turned into
    // points at 96 dpi (12 and 15), so the tests can compare them exactly.
    fonts_.prinNumber.setPixelSize(16);
    fonts_.contourExplanation = QFont(QStringLiteral("Times New Roman"));
    fonts_.contourExplanation.setPixelSize(20);
    // Distinct pens for the three kinds in the overlapped cell.
    settings_.styles[0] = {1, Qt::red, 3};
    settings_.styles[1] = {0, Qt::black, 2};
    settings_.styles[2] = {4, Qt::blue, 5};
    settings_.otherWidth = 4;
  }

  PageTarget Paper() const {
    return {DrawTarget::Paper, kWidth, kHeight,
            ComputePageGeometry(kHeight, kWidth, MarginPercents{})};
  }

  Drawn Draw(int pcCount, int page, const PageTarget& target, const std::set<int>& missing = {}) {
    const fs::path path = folder_.Path("pages.pcc");
    test_pcc::WritePcc(path, pcCount, 3, missing);
    PccFile file(path, ReadPccHeader(path).header.value());
    RecordingPaintDevice device(target.width, target.height, kDpi);
    QPainter painter(&device);
    Drawn drawn;
    drawn.outcome = DrawPage(painter, file, page, settings_, target, fonts_);
    painter.end();
    drawn.polylines = device.polylines();
    drawn.texts = device.texts();
    drawn.points = device.points();
    return drawn;
  }

  TempFolder folder_;
  DrawSettings settings_;
  LabelFonts fonts_;
};

// Every outline and label of a page against the layout's formulas, for both
// arrangements and several choices of kinds; on paper a width w is w/300 inch.
TEST_F(PageDrawing, CellsAndLabelsStandWhereTheLayoutPutsThem) {
  // `alone` is indexed like settings_.styles: 0 is -2 S.D., 1 the mean, 2 +2 S.D. The overlapped
  // cell shows all three whatever `alone` says.
  struct Case {
    const char* name;
    Arrangement arrangement;
    bool overlapped;
    std::array<bool, 3> alone;
  };
  const Case cases[] = {
      {"row, all", Arrangement::Row, true, {true, true, true}},
      {"column, all", Arrangement::Column, true, {true, true, true}},
      {"row, mean only", Arrangement::Row, false, {false, true, false}},
      {"row, no overlapped", Arrangement::Row, false, {true, true, true}},
      {"column, overlapped and plus", Arrangement::Column, true, {false, false, true}},
  };
  const PageTarget target = Paper();
  const PageGeometry& g = target.geometry;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.arrangement = c.arrangement;
    settings_.overlapped = c.overlapped;
    settings_.alone = c.alone;
    const bool row = c.arrangement == Arrangement::Row;
    const int kinds = settings_.KindCount();
    // The area inside the margins is divided into perPage rows and one column per shown cell, or
    // the other way round. The division drops the remainder, so the centres below must be
    // multiples of these truncated halves.
    const int hh = (kHeight - g.T - g.B) / (2 * (row ? settings_.perPage : kinds));
    const int hw = (kWidth - g.L - g.R - g.LW) / (2 * (row ? kinds : settings_.perPage));
    // Both arrangements size the outlines from the half width alone: a first coefficient of 1
    // reaches 80 percent of the way to the cell's side.
    const double scale = 0.8 * hw;

    // 12 PCs at 5 a page: page 3 holds PC11 and PC12 in the first two places.
    const Drawn drawn = Draw(12, 3, target);
    ASSERT_TRUE(drawn.outcome.complete);

    // Outlines are matched by the order of drawing: PC by PC, kind by kind, the overlapped one
    // before the one alone. One missing outline therefore shifts every later comparison of the
    // page.
    std::size_t line = 0;
    std::vector<std::pair<QString, QPoint>> labels;
    for (int k = 11; k <= 12; ++k) {
      const int idx = k - 11;
      labels.push_back(
          {QStringLiteral("PC%1").arg(k),
           row ? QPoint(g.L, g.T + 2 * idx * hh) : QPoint(g.L + g.LW + 2 * idx * hw, g.LH)});
      // The cells this PC has used so far. In "column, overlapped and plus" the overlapped cell
      // makes it 1, so +2 S.D. is centred at T + 3 * hh; in "row, mean only" the mean takes cell
      // 0, hw past the label strip.
      int cell = 0;
      for (int j = 0; j < 3; ++j) {
        const int halfWidth = RoundHalfEven(scale * test_pcc::FirstHarmonic(k, j).a);
        if (c.overlapped) {
          ASSERT_LT(line, drawn.polylines.size());
          const RecordedPolyline& drawnLine = drawn.polylines[line++];
          const QPoint centre = row ? QPoint(g.L + g.LW + hw, g.T + (2 * idx + 1) * hh)
                                    : QPoint(g.L + g.LW + (2 * idx + 1) * hw, g.T + hh);
          EXPECT_EQ(Centre(drawnLine), centre) << "overlapped " << k << " " << j;
          EXPECT_EQ(HalfWidth(drawnLine), halfWidth);
          EXPECT_DOUBLE_EQ(drawnLine.pen.widthF(), settings_.styles[j].width * kDpi / 300.0);
          EXPECT_EQ(drawnLine.pen.color(), settings_.styles[j].color);
          // lineStyle is an index into this order, so the fixture's 1, 0 and 4 are dashed, solid
          // and dash-dot-dot.
          const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine};
          EXPECT_EQ(drawnLine.pen.style(), styles[settings_.styles[j].lineStyle]);
          // Reserves the first cell for the overlapped outlines. With everything shown, `cell` is
          // already 2 when the mean comes, and the maximum keeps it from falling back to 1.
          cell = std::max(cell, 1);
        }
        if (c.alone[j]) {
          ASSERT_LT(line, drawn.polylines.size());
          const RecordedPolyline& drawnLine = drawn.polylines[line++];
          const QPoint centre =
              row ? QPoint(g.L + g.LW + (2 * cell + 1) * hw, g.T + (2 * idx + 1) * hh)
                  : QPoint(g.L + g.LW + (2 * idx + 1) * hw, g.T + (2 * cell + 1) * hh);
          EXPECT_EQ(Centre(drawnLine), centre) << "alone " << k << " " << j;
          EXPECT_EQ(HalfWidth(drawnLine), halfWidth);
          // In a cell of its own an outline ignores the style of its kind: the pen is solid black
          // and takes otherWidth.
          EXPECT_DOUBLE_EQ(drawnLine.pen.widthF(), settings_.otherWidth * kDpi / 300.0);
          EXPECT_EQ(drawnLine.pen.color(), QColor(Qt::black));
          EXPECT_EQ(drawnLine.pen.style(), Qt::SolidLine);
          // Kind labels appear once on a page, so they are collected at its first PC only. The
          // overlapped cell has none. Each stands at its cell's left edge or top, depending on the
          // arrangement.
          if (k == 11) {
            const QString texts[] = {"-2S.D.", "Mean", "+2S.D."};
            labels.push_back(
                {texts[j], row ? QPoint(centre.x() - hw, g.LH) : QPoint(g.L, centre.y() - hh)});
          }
          ++cell;
        }
      }
    }
    EXPECT_EQ(line, drawn.polylines.size());
    ASSERT_EQ(drawn.texts.size(), labels.size());
    // Labels are paired by text because their drawing order is not checked here. The texts of one
    // page all differ, so the pairing is unambiguous.
    std::sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<RecordedText> texts = drawn.texts;
    std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.text < b.text; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(texts[i].text, labels[i].first);
      EXPECT_EQ(TopLeft(texts[i]), labels[i].second) << labels[i].first.toStdString();
    }
  }
}

TEST_F(PageDrawing, EveryOutlineHas361PointsAndClosesOnItsFirst) {
  const Drawn drawn = Draw(2, 1, Paper());
  // Two PCs with six outlines each, three overlapped and three alone. The 361 points are 360 steps
  // round and the closing point.
  ASSERT_EQ(drawn.polylines.size(), 12u);
  for (const auto& line : drawn.polylines) {
    ASSERT_EQ(line.points.size(), 361u);
    EXPECT_EQ(line.points.front(), line.points.back());
  }
}

// At angle 0 the point is (a1, c1) times the scale: halves go to the even
// neighbour, across and up alike.
TEST(ContourPoints, HalvesRoundToTheEvenNeighbour) {
  HarmonicTable table(1);
  // At scales 1, 3, 5 and 7 the offset from 100 is 0.5, 1.5, 2.5 and 3.5 and must become 0, 2, 2
  // and 4; rounding halves up would give 1, 2, 3 and 4. The negative c moves the point down, where
  // y grows.
  table[1] = {0.5, 0, -0.5, 0};
  const struct {
    double scale;
    QPoint first;
  } cases[] = {{1, {100, 100}}, {3, {102, 102}}, {5, {102, 102}}, {7, {104, 104}}};
  for (const auto& c : cases)
    EXPECT_EQ(ContourPoints(table, {100, 100}, c.scale)[0], c.first) << c.scale;
}

TEST_F(PageDrawing, AMissingComponentIsDrawnAsPointsAtItsCellCentresWithItsLabel) {
  const PageTarget target = Paper();
  const Drawn drawn = Draw(3, 1, target, {2});
  ASSERT_TRUE(drawn.outcome.complete);
  ASSERT_EQ(drawn.polylines.size(), 18u);
  const int hh = CellHalfSizes(settings_, target.geometry, kWidth, kHeight).hh;
  std::vector<QPoint> centres;
  // Each PC has six outlines, so 6 to 11 are those of PC2. Each collapses to one repeated point in
  // the second row, whose centre lies three half heights below the top margin.
  for (std::size_t i = 6; i < 12; ++i) {
    const auto& points = drawn.polylines[i].points;
    EXPECT_TRUE(
        std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points[0]; }));
    EXPECT_EQ(points[0].y(), target.geometry.T + 3 * hh);
    centres.push_back(points[0]);
  }
  EXPECT_EQ(drawn.points, centres);  // each shown as a point, which a painter draws
  EXPECT_TRUE(std::any_of(drawn.texts.begin(), drawn.texts.end(),
                          [](const RecordedText& t) { return t.text == "PC2"; }));
  EXPECT_GT(HalfWidth(drawn.polylines[12]), 0);  // PC3 is drawn again
}

TEST_F(PageDrawing, ThePreviewHalvesPensAndFontsAndUsesItsOwnLabels) {
  settings_.otherWidth = 1;  // round(0.5) is 0: one pixel
  const PageGeometry printer = ComputePageGeometry(14031, 9921, MarginPercents{});
  const PageTarget target = PreviewTarget(printer, 14031, 9921);
  // 14031 * 400 / 9921 is about 565.7, and the expected height is its whole part. The margins are
  // scaled by this truncated height, then truncated one by one.
  EXPECT_EQ(target.width, 400);
  EXPECT_EQ(target.height, 565);
  const double k = 565.0 / 14031;
  EXPECT_EQ(target.geometry,
            (PageGeometry{int(printer.T * k), int(printer.B * k), int(printer.L * k),
                          int(printer.R * k), int(printer.LW * k), int(printer.LH * k)}));
  const Drawn drawn = Draw(1, 1, target);
  // Overlapped and alone outlines alternate, so the even positions carry the pens of the kinds and
  // the odd ones the common pen.
  ASSERT_EQ(drawn.polylines.size(), 6u);
  EXPECT_EQ(drawn.polylines[0].pen.width(), 2);  // 3 / 2 rounds to the even 2
  EXPECT_EQ(drawn.polylines[2].pen.width(), 1);  // 2 / 2
  EXPECT_EQ(drawn.polylines[4].pen.width(), 2);  // 5 / 2 rounds to the even 2
  EXPECT_EQ(drawn.polylines[1].pen.width(), 0);
  QStringList texts;
  for (const auto& text : drawn.texts) {
    texts << text.text;
    EXPECT_EQ(text.font.pixelSize(), text.text == "PC1" ? 8 : 10) << text.text.toStdString();
  }
  EXPECT_EQ(texts, (QStringList{"PC1", "-2StD", "Mean", "+2StD"}));
}

TEST_F(PageDrawing, PaperTakesTheFontsAtTheirSizeInPoints) {
  const Drawn drawn = Draw(1, 1, Paper());
  ASSERT_FALSE(drawn.texts.empty());
  EXPECT_EQ(drawn.texts[0].text, "PC1");
  EXPECT_DOUBLE_EQ(drawn.texts[0].font.pointSizeF(), 12.0);  // 16 pixels at 96 dpi
  EXPECT_DOUBLE_EQ(drawn.texts[1].font.pointSizeF(), 15.0);
}

TEST_F(PageDrawing, AnUnreadableNumberStopsThePageWhereItStands) {
  const fs::path path = folder_.Path("bad.pcc");
  test_pcc::WritePcc(path, 3, 1);
  std::string text = ReadWholeFile(path);
  // Damages the mean of component 2. The new text is exactly as long as the 15 characters it
  // covers, so nothing after it moves in the file.
  text.replace(text.find("MEAN", text.find("Prin2")) + 6, 15, "        garbage");
  WriteWholeFile(path, text);
  PccFile file(path, ReadPccHeader(path).header.value());
  RecordingPaintDevice device(kWidth, kHeight, kDpi);
  QPainter painter(&device);
  int kindsDrawn = 0;
  const PageOutcome outcome =
      DrawPage(painter, file, 1, settings_, Paper(), fonts_, [&] { ++kindsDrawn; });
  painter.end();
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.unreadComponent, 2);
  EXPECT_EQ(kindsDrawn, 4);                  // three of PC1, the -2 SD of PC2
  // A kind is drawn twice, overlapped and alone, so four kinds make eight outlines.
  EXPECT_EQ(device.polylines().size(), 8u);  // and their outlines stay
}

// A file that has gone since it was opened is a read error, not a page of
// points.
TEST_F(PageDrawing, AFileGoneSinceItWasOpenedStopsThePage) {
  const fs::path path = folder_.Path("gone.pcc");
  test_pcc::WritePcc(path, 3, 1);
  PccFile file(path, ReadPccHeader(path).header.value());
  // Removed only after the header has been read, so the failure comes from reading the component's
  // numbers during DrawPage.
  fs::remove(path);
  RecordingPaintDevice device(kWidth, kHeight, kDpi);
  QPainter painter(&device);
  const PageOutcome outcome = DrawPage(painter, file, 1, settings_, Paper(), fonts_);
  painter.end();
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.unreadComponent, 1);
  // No outline at all, whereas a component missing from a readable file leaves outlines collapsed
  // onto their cell centres.
  EXPECT_TRUE(device.polylines().empty());
}

}  // namespace
}  // namespace tellix
