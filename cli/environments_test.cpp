// The commands as a user runs them, in their own processes: under a
// comma-decimal locale they write the same bytes as under C, and file names
// with blanks, quotes, semicolons, non-ASCII letters and leading dashes work
// (none is ever handed to a shell).
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <regex>

#include "cli/testing/child_process.h"
#include "test_support/result_fixtures.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;

class Environments : public test_results::ResultFiles {
 protected:
  void SetUp() override {
    fs::create_directory(Path("logs"));
    sample_ = SampleChains();
    ASSERT_TRUE(fs::exists(sample_));
  }

  // Runs tellix in `folder`; returns its exit status, with its error text in
  // `err_`.
  int Tellix(const std::vector<std::string>& args, const std::string& locale = "C",
             const fs::path& folder = {}) {
    ChildProcess tellix(TELLIX_PROGRAM, args, {{"LC_ALL", locale}}, Path("logs"), folder);
    const int status = tellix.Wait();
    err_ = tellix.Err();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The five files of the pipeline on the sample, run in `folder` on names
  // made from `stem`, under `locale`.
  std::vector<fs::path> Pipeline(const fs::path& folder, const std::string& stem,
                                 const std::string& locale = "C") {
    const std::string chains = stem + ".chc", nef = stem + ".nef", result = stem + ".pcr";
    const std::string score = stem + ".pcs", pcc = stem + ".pcc", report = stem + ".txt";
    fs::copy_file(sample_, folder / chains, fs::copy_options::overwrite_existing);
    // A name that begins with "-" goes after "--"; an output may begin with it as it is.
    auto run = [&](const std::vector<std::string>& args) {
      EXPECT_EQ(Tellix(args, locale, folder), 0) << err_;
    };
    run({"efa", "-o", nef, "--", chains});
    run({"pca", "-o", result, "--correlation", "--", nef});
    run({"scores", "-o", score, "--", nef, result});
    run({"contours", "-o", pcc, "--", result});
    run({"report", "-o", report, "--", result});
    // The pages as pictures: a PDF carries its date, a PNG only its pixels.
    fs::create_directory(folder / "pages");
    run({"pages", "-o", stem + ".pdf", "--png", "pages", "--dpi", "60", "--", pcc});
    std::vector<fs::path> files = {folder / nef, folder / result, folder / score, folder / pcc,
                                   folder / report};
    for (const auto& page : fs::directory_iterator(folder / "pages")) files.push_back(page.path());
    std::sort(files.begin() + 5, files.end());
    return files;
  }

  fs::path sample_;
  std::string err_;
};

// The text with the run's date and its folder's name taken out: they are
// all that may differ between two runs in two folders.
std::string WithoutRunDetails(const std::string& text, const fs::path& folder) {
  static const std::regex kDate(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
  std::string plain = std::regex_replace(text, kDate, "DATE");
  const std::string name = folder.string();
  for (auto at = plain.find(name); at != std::string::npos; at = plain.find(name, at))
    plain.replace(at, name.size(), "FOLDER");
  return plain;
}

TEST_F(Environments, ACommaDecimalLocaleChangesNoByteOfAnyFile) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_FAIL() << "scripts/setup generates de_DE.UTF-8";
  std::setlocale(LC_ALL, "C");
  fs::create_directory(Path("c"));
  fs::create_directory(Path("de"));
  const auto c = Pipeline(Path("c"), "leaves");
  const auto de = Pipeline(Path("de"), "leaves", "de_DE.UTF-8");
  ASSERT_GT(c.size(), 5u);  // at least one page
  ASSERT_EQ(c.size(), de.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(c[i].filename().string());
    EXPECT_EQ(WithoutRunDetails(ReadWholeFile(de[i]), Path("de")),
              WithoutRunDetails(ReadWholeFile(c[i]), Path("c")));
  }
}

TEST_F(Environments, AwkwardFileNamesWorkEverywhere) {
  const fs::path folder = Path("Blätter; \"und\" 'Samen' $(touch pwned)");
  fs::create_directory(folder);
  fs::create_directory(Path("plain"));
  const auto files = Pipeline(folder, "-ovate leaves; ünïcödé `x`");
  for (const fs::path& file : files) EXPECT_GT(fs::file_size(file), 0u) << file;
  EXPECT_FALSE(fs::exists(Path("pwned")) || fs::exists(folder / "pwned") || fs::exists("pwned"));
  EXPECT_EQ(ReadWholeFile(files[3]), ReadWholeFile(Pipeline(Path("plain"), "plain")[3]));

  // Without "--" a name that begins with "-" reads as an option, and is refused so.
  EXPECT_EQ(Tellix({"efa", "-leaves.chc", "-o", "x.nef"}, "C", folder), 2);
  EXPECT_NE(err_.find("unknown option -leaves.chc (a file whose name begins with \"-\" goes "
                      "after \"--\")"),
            std::string::npos)
      << err_;
}

}  // namespace
}  // namespace tellix
