// The pages command on contour files written by the suite's own writer.
#include "cli/pages_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "printing/testing/test_pcc.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The page count pdfinfo reports, or -1 when poppler is not installed.
int PdfinfoPages(const fs::path& pdf) {
  const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pclose(pipe) != 0) return -1;
  std::smatch match;
  return std::regex_search(text, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1]) : -1;
}

// The page objects of the file, counted by hand.
int PageObjects(const fs::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

class PagesCommand : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pages_command_test_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunPages(args, out_, err_);
  }

  fs::path folder_;
  std::ostringstream out_, err_;
};

TEST_F(PagesCommand, WritesOnePdfPagePerPageAndAPicturePerPage) {
  const fs::path pcc = folder_ / "twelve PCs.pcc";
  test_pcc::WritePcc(pcc, 12, 20);
  const fs::path pdf = folder_ / "pages é.pdf";
  ASSERT_EQ(
      Run({pcc.string(), "-o", pdf.string(), "--png", (folder_ / "png").string(), "--dpi", "50"}),
      0)
      << err_.str();
  EXPECT_EQ(out_.str(), "tellix pages: 12 components on 3 pages of " + pcc.string() + " -> " +
                            pdf.string() + "\n");
  EXPECT_EQ(PageObjects(pdf), 3);
  if (const int pages = PdfinfoPages(pdf); pages >= 0) {
    EXPECT_EQ(pages, 3);
  }
  for (const char* name : {"pages é-1.png", "pages é-2.png", "pages é-3.png"})
    EXPECT_TRUE(fs::exists(folder_ / "png" / name)) << name;

  // The options change the layout: 4 a page by columns, and more per page
  // than the file holds is lowered to its count.
  ASSERT_EQ(Run({pcc.string(), "-o", pdf.string(), "--per-page", "4", "--arrange", "column",
                 "--kinds", "overlapped,mean"}),
            0)
      << err_.str();
  EXPECT_EQ(PageObjects(pdf), 3);
  ASSERT_EQ(Run({pcc.string(), "-o", pdf.string(), "--per-page", "30"}), 0) << err_.str();
  EXPECT_EQ(PageObjects(pdf), 1);
}

TEST_F(PagesCommand, BadInputIsReportedAndWritesNothing) {
  const fs::path pcc = folder_ / "in.pcc";
  test_pcc::WritePcc(pcc, 2, 3);
  const fs::path pdf = folder_ / "out.pdf";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{pcc.string()}, 2, "one contour file and -o OUT.pdf are needed"},
      {{pcc.string(), "-o", pdf.string(), "--kinds", "mean,side"}, 2, "not \"side\""},
      {{pcc.string(), "-o", pdf.string(), "--kinds", ""}, 2, "at least one kind"},
      {{pcc.string(), "-o", pdf.string(), "--arrange", "diagonal"}, 2, "row or column"},
      {{pcc.string(), "-o", pdf.string(), "--per-page", "0"}, 2, "--per-page must be"},
      {{(folder_ / "none.pcc").string(), "-o", pdf.string()}, 1, "Cannot open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(pdf));
  }
}

}  // namespace
}  // namespace tellix
