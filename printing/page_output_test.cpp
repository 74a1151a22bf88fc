// Printing ranges of pages and writing them as PDF and PNG.
#include "printing/page_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "printing/testing/pdf_pages.h"
#include "printing/testing/recording_paint_device.h"
#include "printing/testing/test_pcc.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

class PageOutput : public testing::Test {
 protected:
  void SetUp() override {
    fonts_.prinNumber.setFamily(QStringLiteral("Times New Roman"));
    fonts_.prinNumber.setPixelSize(16);
    fonts_.contourExplanation = fonts_.prinNumber;
  }

  // Each call overwrites the same pages.pcc, so a PccFile from an earlier call should not be drawn
  // again.
  PccFile File(int pcCount) {
    const fs::path path = folder_.Path("pages.pcc");
    test_pcc::WritePcc(path, pcCount, 2);
    return PccFile(path, ReadPccHeader(path).header.value());
  }

  TempFolder folder_;
  DrawSettings settings_;
  LabelFonts fonts_;
  const PageGeometry geometry_ = ComputePageGeometry(1400, 1000, MarginPercents{});
};

TEST_F(PageOutput, ARangeOfPagesPrintsOneSheetEach) {
  PccFile file = File(25);  // 5 pages
  RecordingPaintDevice device(1000, 1400, 300);
  // Starts with one list because the first sheet opens without a call of newSheet.
  std::vector<QStringList> sheets(1);
  std::size_t seen = 0;
  auto collect = [&] {
    // Takes only the texts recorded since the last call. It must run before a new list is added,
    // and once more after printing, or the last sheet's texts would be missed.
    for (; seen < device.texts().size(); ++seen) sheets.back() << device.texts()[seen].text;
  };
  const PageJob job{file, settings_, geometry_, fonts_};
  const Result<PrintOutcome> outcome = PrintPagesOn(
      device,
      [&] {
        collect();
        sheets.emplace_back();
      },
      job, 2, 3);
  collect();
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(outcome->page.complete);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0],
            (QStringList{"PC6", "-2S.D.", "Mean", "+2S.D.", "PC7", "PC8", "PC9", "PC10"}));
  EXPECT_EQ(sheets[1].first(), "PC11");

  sheets.assign(1, {});
  seen = 0;
  PccFile one = File(3);
  const PageJob single{one, settings_, geometry_, fonts_};
  ASSERT_TRUE(PrintPagesOn(
                  device, [&] { sheets.emplace_back(); }, single, 1, 1)
                  .ok());
  EXPECT_EQ(sheets.size(), 1u);  // no new sheet after the last
}

TEST_F(PageOutput, AnotherPrinterKeepsTheMarginsAndSizesTheCellsAfresh) {
  PccFile file = File(5);
  RecordingPaintDevice device(2000, 2800, 600);  // not the 1000 by 1400 laid out for
  const PageJob job{file, settings_, geometry_, fonts_};
  ASSERT_TRUE(PrintPagesOn(
                  device, [] {}, job, 1, 1)
                  .ok());
  // Five rows of two halves each. The margins are pixels of the page 1400 high and are used
  // unchanged on the one 2800 high.
  const int hh = (2800 - geometry_.T - geometry_.B) / 10;
  const RecordedText& pc2 = device.texts()[4];  // after PC1 and the three kind labels
  ASSERT_EQ(pc2.text, "PC2");
  // PC2 stands one whole cell, 2 * hh, below the top margin; cells sized for the job's smaller
  // page would put it higher.
  EXPECT_EQ(pc2.baseline.x(), geometry_.L);
  EXPECT_EQ(pc2.baseline.y() - pc2.ascent, geometry_.T + 2 * hh);
}

TEST_F(PageOutput, APdfHoldsOnePagePerPageAndAppearsOnlyWhole) {
  PccFile file = File(12);
  // The name has a letter outside ASCII, so it also tests the conversion of the path to a QString.
  const fs::path pdf = folder_.Path("pages ä.pdf");
  const PageJob job{file, settings_, geometry_, fonts_};
  const Result<PrintOutcome> outcome = WritePdfPages(pdf, job, 1, 3);
  ASSERT_TRUE(outcome.ok()) << outcome.status().message();
  ASSERT_TRUE(outcome->page.complete);
  EXPECT_EQ(PdfPageObjects(pdf), 3);
  if (const int pages = PdfinfoPages(pdf); pages >= 0) {
    EXPECT_EQ(pages, 3);
  }
  // The two entries are pages.pcc and the PDF, so no working file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);

  // A damaged file stops the writing and leaves no PDF.
  const fs::path damaged = folder_.Path("damaged.pdf");
  // Component 7 is on page 2, which holds PC6 to PC10. The 15 characters are replaced by as many,
  // so the rest of the file does not move. `file` is already open, so this relies on numbers being
  // read while drawing.
  std::string text = ReadWholeFile(file.path());
  text.replace(text.find("MEAN", text.find("Prin7")) + 6, 15, "          bogus");
  WriteWholeFile(file.path(), text);
  const Result<PrintOutcome> stopped = WritePdfPages(damaged, job, 1, 3);
  ASSERT_TRUE(stopped.ok());
  EXPECT_FALSE(stopped->page.complete);
  EXPECT_EQ(stopped->failedPage, 2);
  EXPECT_FALSE(fs::exists(damaged));
}

// A width setting of w draws w/300 inch in the PDF, though the PDF is laid
// out at 1200 dpi: the default 2 is 0.48 points, not a hairline.
TEST_F(PageOutput, PenWidthsInAPdfArePhysical) {
  PccFile file = File(3);
  settings_.styles[0].width = 3;
  settings_.styles[1].width = 10;
  settings_.otherWidth = 2;
  const fs::path pdf = folder_.Path("widths.pdf");
  const PageJob job{file, settings_, geometry_, fonts_};
  const Result<PrintOutcome> written = WritePdfPages(pdf, job, 1, 1);
  ASSERT_TRUE(written.ok() && written->page.complete) << written.status().message();
  // Widths 3, 10 and 2 give 0.72, 2.4 and 0.48 points; the third style keeps its default width. A
  // set is used because a width may be drawn many times.
  std::set<double> expected;
  for (const int w : {settings_.styles[0].width, settings_.styles[1].width,
                      settings_.styles[2].width, settings_.otherWidth})
    expected.insert(w * 72.0 / 300);
  std::set<double> drawn;
  // Widths up to 0.3 points are left out, so a setting of 1, which is 0.24 points, could not be
  // checked this way. Both sides are rounded to six decimals so that tiny differences in the real
  // numbers do not matter.
  for (const double points : PdfLineWidthsInPoints(pdf))
    if (points > 0.3) drawn.insert(std::round(points * 1e6) / 1e6);  // leaves the text's pen
  std::set<double> rounded;
  for (const double points : expected) rounded.insert(std::round(points * 1e6) / 1e6);
  EXPECT_EQ(drawn, rounded);
}

TEST_F(PageOutput, APageImageIsTheA4PageAtTheChosenResolution) {
  PccFile file = File(5);
  const PageJob job{file, settings_, geometry_, fonts_};
  // 1400 is the page height geometry_ was computed for; another value would scale the margins
  // wrongly.
  const PageImage page = RenderPageImage(job, 1, 100, 1400);
  EXPECT_TRUE(page.outcome.complete);
  EXPECT_EQ(page.image.size(), QSize(826, 1169));  // A4
  // Something dark was drawn in the first cell of the first row.
  const auto margins = ScaledGeometry(geometry_, 1169.0 / 1400);
  // Counts the darker pixels in a window of 150 by 100 at the corner of the cell area. A loose
  // minimum is enough to show an outline without depending on how its edges are smoothed.
  int dark = 0;
  for (int y = margins.T; y < margins.T + 100; ++y)
    for (int x = margins.L + margins.LW; x < margins.L + margins.LW + 150; ++x)
      dark += qGray(page.image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace tellix
