// Inputs the commands cannot use: a folder (a file that fails to read) and
// numbers that are not finite. Each command says so, exits 1 and leaves an
// earlier output as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "cli/contours_command.h"
#include "cli/efa_command.h"
#include "cli/merge_command.h"
#include "cli/pca_command.h"
#include "cli/scores_command.h"
#include "contours/contouring.h"
#include "pca/result_file.h"
#include "pca/tavoro_messages.h"
#include "test_support/command_test.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using test_results::Replaced;

constexpr const char* kOldOutput = "the earlier output\r\n";
// A coefficient no sample holds, so that its printed form marks one place.
constexpr double kMarker = 0.123456789;
// kMarker as it is printed in the NEF file, with eight significant digits. The place to replace is
// found by this text, so the two constants must change together.
constexpr const char* kMarkerText = "1.2345679e-01";

// The line after the first that `header` begins, counted from 1.
std::int64_t LineAfter(const std::string& text, const std::string& header) {
  return 2 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(header)),
                        '\n');
}

class UnreadableInputs : public CommandTest {
 protected:
  struct Case {
    const char* what;
    CommandRun command;
    std::vector<std::string> args;  // "OUT" stands for the output
    std::string message;            // the start of the message
  };

  void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    const fs::path output = WriteFile("old.out", kOldOutput);
    std::vector<std::string> args = c.args;
    for (auto& arg : args)
      if (arg == "OUT") arg = output.string();
    EXPECT_EQ(Run(c.command, args), 1);
    EXPECT_EQ(err_.str().substr(0, c.message.size()), c.message) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(ReadWholeFile(output), kOldOutput);
    for (const auto& entry : fs::directory_iterator(Path("")))
      EXPECT_EQ(entry.path().filename().string().rfind(".old.out.", 0), std::string::npos)
          << "left behind: " << entry.path();
  }

  // A NEF file of five objects, and its result file.
  void MakeInputs() {
    nef_ = WriteNef("good.nef", 3, test_results::RandomObjects(5, 3, 7));
    result_ = Path("good.pcr");
    ASSERT_EQ(Run(RunPca, {nef_.string(), "-o", result_.string()}), 0) << err_.str();
  }

  fs::path nef_, result_;
};

TEST_F(UnreadableInputs, AFolderForAnInputIsAFileThatCannotBeRead) {
  MakeInputs();
  const fs::path folder = Path("folder.in");
  fs::create_directory(folder);
  const std::string f = folder.string(), n = nef_.string(), r = result_.string();
  const Case cases[] = {
      {"efa", RunEfa, {f, "-o", "OUT"}, "tellix efa: " + f + ": record 1: the file cannot be read"},
      {"pca", RunPca, {f, "-o", "OUT"}, "tellix pca: " + f + ": cannot read the NEF file"},
      {"scores, NEF", RunScores, {f, r, "-o", "OUT"}, "tellix scores: "},
      {"scores, result",
       RunScores,
       {n, f, "-o", "OUT"},
       "tellix scores: " + f + ": the file cannot be read"},
      {"contours",
       RunContours,
       {f, "-o", "OUT"},
       "tellix contours: " + f + ": the file cannot be read"},
  };
  for (const Case& c : cases) Check(c);

  const fs::path chains = Path("folder.chc");  // merge goes by the names' extensions
  fs::create_directory(chains);
  EXPECT_EQ(Run(RunMerge, {chains.string(), "-o", Path("all.chc").string()}), 1);
  EXPECT_EQ(err_.str(),
            "tellix merge: " + chains.string() + ": the file cannot be read (record 1)\n");
  EXPECT_FALSE(fs::exists(Path("all.chc")));
}

// Another of the suite's files where one kind is expected is named for what
// it is, before anything is read.
TEST_F(UnreadableInputs, AFileOfAnotherKindIsNamedForWhatItIs) {
  MakeInputs();
  const std::string c = SampleChains().string(), n = nef_.string(), r = result_.string();
  const std::string nefHeader = " (it starts with the header of a NEF file)";
  const std::string named = WriteFile("descriptors.chc", ReadWholeFile(nef_)).string();
  const Case cases[] = {
      {"pca",
       RunPca,
       {c, "-o", "OUT"},
       "tellix pca: " + c + " is not a NEF file (it starts with a chain code record)\n"},
      {"efa",
       RunEfa,
       {n, "-o", "OUT"},
       "tellix efa: " + n + " is not a chain code file" + nefHeader},
      {"scores",
       RunScores,
       {n, n, "-o", "OUT"},
       "tellix scores: " + n + " is not a PCA result file" + nefHeader},
      {"contours",
       RunContours,
       {n, "-o", "OUT"},
       "tellix contours: " + n + " is not a PCA result file" + nefHeader},
      {"merge",
       RunMerge,
       {c, named, "-o", "OUT"},
       "tellix merge: " + named + " is not a chain code file" + nefHeader},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UnreadableInputs, NumbersBeyondTheDoubleRangeAreRefusedWithTheirPlace) {
  auto objects = test_results::RandomObjects(5, 3, 7);
  objects[2][5] = kMarker;
  const fs::path marked = WriteNef("marked.nef", 3, objects);
  const fs::path huge =
      WriteFile("huge.nef", Replaced(ReadWholeFile(marked), kMarkerText, "1e309"));
  MakeInputs();
  // The means block of a result file: the first mean is a1's, 1.
  const fs::path hugeResult = WriteFile(
      "huge.pcr",
      Replaced(ReadWholeFile(result_), "[COEFFICIENTS MEAN]\r\n", "[COEFFICIENTS MEAN]\r\n-inf "));
  // A mean near the top of the double range that two standard deviations
  // along component 2 (s x E = 1e150 x 2.5e157) carry beyond it.
  PcaResult overflowing;
  overflowing.harmonics = overflowing.analysedHarmonics = 1;
  overflowing.objectCount = 3;
  overflowing.flags = {1, 0, -1, 1};
  overflowing.means = {1, 2, 3, 1.7e308};
  overflowing.matrix = {4, 0, 0, 1};
  overflowing.eigenvalues = {4, 1e300};
  overflowing.eigenvectors = {0.6, 0.8, -0.8, 2.5e157};
  std::ostringstream overflowingText;
  WritePcaResult(overflowingText, overflowing);
  const std::string o = WriteFile("overflowing.pcr", overflowingText.str()).string();
  const std::string h = huge.string(), r = result_.string(), hr = hugeResult.string();
  // Record 3's name stands on line 11 after the two header lines and the
  // 2 x 4 lines of records 1 and 2; b2 is the second value of its line 13.
  const std::string record = h + ": line 13: expected a finite number for b2 of record 3 (obj_3)";
  const std::string mean =
      hr + ": line " + std::to_string(LineAfter(ReadWholeFile(hugeResult), "[COEFFICIENTS MEAN]")) +
      ": expected a finite number for number 1 of 12 under [COEFFICIENTS MEAN]";
  const Case cases[] = {
      {"pca", RunPca, {h, "-o", "OUT"}, "tellix pca: "},
      {"scores, NEF", RunScores, {h, r, "-o", "OUT"}, "tellix scores: "},
      {"scores, result", RunScores, {nef_.string(), hr, "-o", "OUT"}, "tellix scores: " + mean},
      {"contours", RunContours, {hr, "-o", "OUT"}, "tellix contours: " + mean},
      {"contours beyond the range",
       RunContours,
       {o, "-o", "OUT", "--components", "2"},
       "tellix contours: " + Path("old.out").string() + ": " + kContoursFailedText + ": " + o +
           ": component 2, +2StD: coefficient d1" + kContourOverflowText + "\n"},
  };
  for (const Case& c : cases) Check(c);
  Run(RunPca, {h, "-o", Path("x.pcr").string()});
  EXPECT_NE(err_.str().find(record), std::string::npos) << err_.str();
  Run(RunScores, {h, r, "-o", Path("x.pcs").string()});
  EXPECT_NE(err_.str().find(record), std::string::npos) << err_.str();
}

// A word for a number and a file cut short inside a record: the analysis and
// the scores name the file, the line and the coefficient expected there.
TEST_F(UnreadableInputs, ADamagedNefRecordIsNamedByItsLine) {
  auto objects = test_results::RandomObjects(5, 3, 7);
  objects[2][5] = kMarker;  // b2 of record 3, on line 13
  const std::string text = ReadWholeFile(WriteNef("marked.nef", 3, objects));
  const std::string word = WriteFile("word.nef", Replaced(text, kMarkerText, "oops")).string();
  const std::string cut =
      WriteFile("cut.nef", text.substr(0, text.find(kMarkerText) + std::strlen(kMarkerText)))
          .string();
  MakeInputs();
  const std::string r = result_.string();
  const std::string failed =
      "tellix pca: " + Path("old.out").string() + ": " + kPcaFailedText + ": ";
  const std::string wordAt = ": line 13: expected a number for b2 of record 3 (obj_3)\n";
  const std::string cutAt =
      ": line 13: expected a number for c2 of record 3 (obj_3), not the end of the file\n";
  const Case cases[] = {
      {"pca, a word", RunPca, {word, "-o", "OUT"}, failed + word + wordAt},
      {"pca, cut short", RunPca, {cut, "-o", "OUT"}, failed + cut + cutAt},
      {"scores, a word", RunScores, {word, r, "-o", "OUT"}, "tellix scores: " + word + wordAt},
      {"scores, cut short", RunScores, {cut, r, "-o", "OUT"}, "tellix scores: " + cut + cutAt},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UnreadableInputs, PcaRunsWithoutAWorkingFolder) {
  MakeInputs();
  const fs::path home = fs::current_path(), gone = Path("gone");
  fs::create_directory(gone);
  ASSERT_EQ(chdir(gone.c_str()), 0);
  fs::remove(gone);
  EXPECT_EQ(Run(RunPca, {nef_.string(), "-o", Path("again.pcr").string()}), 0) << err_.str();
  EXPECT_EQ(Run(RunPca, {"good.nef", "-o", "x.pcr"}), 1);
  fs::current_path(home);
}

}  // namespace
}  // namespace tellix
