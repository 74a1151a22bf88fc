// The pages command on contour files written by the suite's own writer.
#include "cli/pages_command.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "printing/testing/pdf_pages.h"
#include "printing/testing/test_pcc.h"
#include "test_support/command_test.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Binds the fixture to RunPages so that tests pass only arguments. The tests compare the whole
// output after a second run, so they rely on each run starting with empty streams.
class PagesCommand : public CommandTest {
 protected:
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunPages, args); }
};

// Three runs share one folder and one PDF path, and their order matters: the second must find the
// numbered pictures the first one left.
TEST_F(PagesCommand, WritesOnePdfPagePerPageAndAPicturePerPage) {
  const fs::path pcc = folder_.Path("twelve PCs.pcc");
  test_pcc::WritePcc(pcc, 12, 20);
  const fs::path pdf = folder_.Path("pages é.pdf");
  ASSERT_EQ(
      Run({pcc.string(), "-o", pdf.string(), "--png", folder_.Path("png").string(), "--dpi", "50"}),
      0)
      << err_.str();
  EXPECT_EQ(out_.str(), "tellix pages: 12 components on 3 pages of " + pcc.string() + " -> " +
                            pdf.string() + "\n");
  // The pages are counted in the PDF itself, then again with pdfinfo. A negative count from the
  // latter skips that check, so the test can pass without it.
  EXPECT_EQ(PdfPageObjects(pdf), 3);
  if (const int pages = PdfinfoPages(pdf); pages >= 0) {
    EXPECT_EQ(pages, 3);
  }
  for (const char* name : {"pages é-1.png", "pages é-2.png", "pages é-3.png"})
    EXPECT_TRUE(fs::exists(folder_.Path("png") / name)) << name;

  // A shorter run removes the pages of the longer one, and nothing else.
  for (const char* other : {"pages é-notes.png", "other-1.png", "pages é-2.svg"})
    WriteWholeFile(folder_.Path("png") / other, "kept");
  // All 12 components now fit on one page, whose picture has no number, so the three numbered
  // pictures are stale. The files added above each miss the pattern in one way: no page number,
  // another stem, another extension.
  ASSERT_EQ(Run({pcc.string(), "-o", pdf.string(), "--per-page", "12", "--png",
                 folder_.Path("png").string(), "--dpi", "20"}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "tellix pages: 12 components on 1 page of " + pcc.string() + " -> " +
                            pdf.string() + ", 3 pages of an earlier run removed\n");
  // A set is used because directory iteration gives no fixed order.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_.Path("png")))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"pages é.png", "pages é-notes.png", "other-1.png",
                                         "pages é-2.svg"}));

  // The options change the layout: 4 a page by columns, and more per page
  // than the file holds is lowered to its count.
  ASSERT_EQ(Run({pcc.string(), "-o", pdf.string(), "--per-page", "4", "--arrange", "column",
                 "--kinds", "overlapped,mean"}),
            0)
      << err_.str();
  // 12 components at 4 a page make 3 pages.
  EXPECT_EQ(PdfPageObjects(pdf), 3);
  ASSERT_EQ(Run({pcc.string(), "-o", pdf.string(), "--per-page", "30"}), 0) << err_.str();
  EXPECT_EQ(PdfPageObjects(pdf), 1);
}

// An SVG drawing holds one page: an .svg output is one drawing per page,
// named as the pictures are, with the pens' physical widths at 300 dpi.
TEST_F(PagesCommand, AnSvgOutputIsADrawingPerPage) {
  const fs::path pcc = folder_.Path("twelve PCs.pcc");
  test_pcc::WritePcc(pcc, 12, 20);
  const fs::path svg = folder_.Path("pages é.svg");
  ASSERT_EQ(Run({pcc.string(), "-o", svg.string()}), 0) << err_.str();
  // The message gives only the first and last drawing, though three are written.
  EXPECT_EQ(out_.str(), "tellix pages: 12 components on 3 pages of " + pcc.string() + " -> " +
                            folder_.Path("pages é-1.svg").string() + " ... " +
                            folder_.Path("pages é-3.svg").string() + "\n");
  // With several pages the name asked for is only a pattern for the numbered files and is not
  // itself created.
  EXPECT_FALSE(fs::exists(svg));
  for (const char* name : {"pages é-1.svg", "pages é-2.svg", "pages é-3.svg"}) {
    const std::string drawing = ReadWholeFile(folder_.Path(name));
    EXPECT_NE(drawing.find("<svg"), std::string::npos) << name;
    EXPECT_NE(drawing.find("stroke-width=\"2\""), std::string::npos) << name;
  }
}

TEST_F(PagesCommand, BadInputIsReportedAndWritesNothing) {
  // The file has to be readable, since --kinds, --arrange and --per-page are examined only after
  // its header has been opened.
  const fs::path pcc = folder_.Path("in.pcc");
  test_pcc::WritePcc(pcc, 2, 3);
  const fs::path pdf = folder_.Path("out.pdf");
  // The message is a fragment to be found in the error text, not the whole of it.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // The first five are usage errors and exit with 2; the last names a file that does not exist and
  // exits with 1.
  const Case cases[] = {
      {{pcc.string()}, 2, "one contour file and -o OUT.pdf are needed"},
      {{pcc.string(), "-o", pdf.string(), "--kinds", "mean,side"}, 2, "not \"side\""},
      {{pcc.string(), "-o", pdf.string(), "--kinds", ""}, 2, "at least one kind"},
      {{pcc.string(), "-o", pdf.string(), "--arrange", "diagonal"}, 2, "row or column"},
      {{pcc.string(), "-o", pdf.string(), "--per-page", "0"}, 2, "--per-page must be"},
      {{folder_.Path("none.pcc").string(), "-o", pdf.string()}, 1, "Cannot open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    // The cases share one output path, so a file left by one would also fail those after it.
    EXPECT_FALSE(fs::exists(pdf));
  }
}

// An output that cannot be made is named with its reason, or the page file
// that failed, for each kind of output.
TEST_F(PagesCommand, NamesTheOutputThatCannotBeMade) {
  const fs::path pcc = folder_.Path("in.pcc");
  // Two components fit on one page, so the expected names carry no page number.
  test_pcc::WritePcc(pcc, 2, 3);
  // The first path is never created. The second is made an ordinary file, so it cannot serve as
  // the folder for pictures.
  const fs::path missing = folder_.Path("no such folder"), file = folder_.Path("a file");
  WriteWholeFile(file, "");
  // In the last case the PDF can be written and only the pictures fail, which still has to give
  // status 1.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{pcc.string(), "-o", (missing / "out.pdf").string()},
       (missing / "out.pdf").string() + ": cannot create a file in " + missing.string()},
      {{pcc.string(), "-o", (missing / "out.svg").string()},
       "cannot write " + (missing / "out.svg").string()},
      {{pcc.string(), "-o", folder_.Path("out.pdf").string(), "--png", file.string()},
       "cannot write " + (file / "out.png").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    EXPECT_EQ(Run(c.args), 1);
    // The whole error text is compared, so a second message for the same failure would fail the
    // test.
    EXPECT_EQ(err_.str(), "tellix pages: " + c.err + "\n");
  }
}

// The contour file itself, by its name or a link, is never an output.
TEST_F(PagesCommand, LeavesTheContourFileAsItIs) {
  const fs::path pcc = folder_.Path("in.pcc");
  test_pcc::WritePcc(pcc, 2, 3);
  // Read before either run, so that the comparison in the loop is against the untouched contents.
  const std::string contours = ReadWholeFile(pcc);
  fs::create_symlink(pcc, folder_.Path("link.pdf"));
  // Neither name ends in .svg, so both runs take the PDF branch. The first gives the input's own
  // path, the second reaches it through the link.
  for (const fs::path& pdf : {pcc, folder_.Path("link.pdf")}) {
    SCOPED_TRACE(pdf);
    EXPECT_EQ(Run({pcc.string(), "-o", pdf.string()}), 1);
    // The message names the output as it was typed, so for the link it shows the link's path and
    // not its target.
    EXPECT_EQ(err_.str(), "tellix pages: " + pdf.string() +
                              ": an input file of the command; it is left as it is\n");
    // Checked after each run, through the real path, so damage done by way of the link would show
    // as well.
    EXPECT_EQ(ReadWholeFile(pcc), contours);
  }
}

}  // namespace
}  // namespace tellix
