/*
 * Tests the whole run from its arguments to the files it leaves. RunCommand covers refusals that
 * need no images; RunCommandOnTree draws a small tree of rectangle pictures and runs the real
 * stages on it. The tests check the exit status and the messages, that a refused run creates no
 * output folder, and that folder names become the groups of the tables.
 */
#include "cli/run_command.h"

#include <gtest/gtest.h>

#include "test_support/command_test.h"
#include "test_support/csv_table.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

class RunCommand : public CommandTest {
 protected:
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunPipeline, args); }
};

// All four are usage errors, status 2, and are refused while the arguments are read; the relative
// folder "out" is therefore not created in the working folder.
TEST_F(RunCommand, RefusesWhatItCannotRun) {
  EXPECT_EQ(Run({(dir_ / "missing").string(), "-o", "out"}), 2);
  EXPECT_NE(err_.str().find("missing is not a folder of images"), std::string::npos) << err_.str();
  EXPECT_EQ(Run({dir_.string()}), 2);
  EXPECT_EQ(Run({dir_.string(), "-o", "out", "--frobnicate"}), 2);
  EXPECT_NE(err_.str().find("unknown option --frobnicate"), std::string::npos) << err_.str();
  EXPECT_EQ(Run({dir_.string(), "-o", "out", "--name", "a/b"}), 2);
}

class RunCommandOnTree : public RunCommand {
 protected:
  void SetUp() override {
    PrivateTemp();
    // Two species of rectangles, each in its folder: 2 : 1 and 3 : 1.
    const std::pair<const char*, std::vector<Block>> images[] = {
        {"quercus/robur/r1.png", {{10, 10, 40, 20}, {10, 50, 46, 22}}},
        {"quercus/robur/r2.png", {{10, 10, 42, 21}, {10, 50, 38, 20}}},
        {"fagus sylvática/f1.png", {{10, 10, 60, 20}, {10, 50, 66, 21}}},
        {"fagus sylvática/f2.png", {{10, 10, 63, 21}, {10, 50, 57, 19}}},
    };
    for (const auto& [name, blocks] : images) {
      // The names hold subfolders, and for quercus two levels of them, which must exist before the
      // picture is saved.
      fs::create_directories((tree_ / name).parent_path());
      Save(Picture(90, 90, {}, blocks), tree_ / name, "PNG");
    }
  }

  // The tracing options are fixed, so the outcome does not hang on the defaults; each test adds
  // only what it is about.
  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> args = {
        tree_.string(), "-o", output_.string(), "--channel", "g",      "--scale", "none",
        "--min-size",   "50", "--threshold",    "128",       "--open", "0"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  const fs::path tree_ = folder_.path() / "Bäume";
  const fs::path output_ = folder_.path() / "out";
};

TEST_F(RunCommandOnTree, AWrongOptionOfALaterStageStopsTheRunBeforeAnImageIsRead) {
  // The option belongs to efa, the third stage, so the message shows that the later stages are
  // probed before trace starts.
  EXPECT_EQ(Run(Args({"--harmonics", "200"})), 2);
  EXPECT_EQ(err_.str(),
            "tellix run: the efa stage: --harmonics must be a whole number from 1 to 99, not "
            "\"200\"\nusage: tellix run IMAGE_DIR -o OUT_DIR [OPTION]...\n(tellix run --help "
            "lists the options)\n");
  // The folder is made only after all checks, so its absence shows that no stage really ran.
  EXPECT_FALSE(fs::exists(output_));
  EXPECT_EQ(Run(Args({"--standardised"})), 2);
  EXPECT_EQ(err_.str().rfind("tellix run: --standardised is for the scores and contours of a "
                             "--correlation analysis\n",
                             0),
            0u);
  // The groups' options and table are checked first too.
  EXPECT_EQ(Run(Args({"--factor", "site"})), 2);
  EXPECT_EQ(err_.str().rfind(
                "tellix run: --factor names a column of the --table; give the table too\n", 0),
            0u)
      << err_.str();
  // The arguments are well formed and the file is what fails, hence 1 and not 2, and no usage
  // lines.
  EXPECT_EQ(Run(Args({"--table", (folder_.path() / "none.csv").string()})), 1);
  EXPECT_EQ(err_.str(),
            "tellix run: " + (folder_.path() / "none.csv").string() + ": cannot open the file\n");
  // This must stay before the next run, which passes all checks and makes the folder although its
  // trace finds nothing.
  EXPECT_FALSE(fs::exists(output_));
  // Without --recursive the tree's images are not found, and the message says why.
  EXPECT_EQ(Run(Args({})), 1);
  EXPECT_NE(err_.str().find("; its subfolders are read with --recursive\n"), std::string::npos)
      << err_.str();
}

TEST_F(RunCommandOnTree, TakesTheLargestImageThatTheTracerNamesInItsRefusal) {
  // A refused image names --max-pixels as the way to trace it, so the run
  // takes that option too.
  EXPECT_EQ(Run(Args({"--recursive", "--max-pixels", "8099"})), 1);
  EXPECT_NE((out_.str() + err_.str())
                .find("r1.png: 90 x 90 pixels, more than the 8099 --max-pixels lets in; "
                      "--max-pixels 8100 traces it"),
            std::string::npos)
      << out_.str() << err_.str();
  EXPECT_EQ(Run(Args({"--recursive", "--max-pixels", "8100"})), 0) << err_.str();
}

TEST_F(RunCommandOnTree, AFolderTreeGivesTheGroupsOfTheMeasuresAndThePlots) {
  // Status 0 rather than kRunSkippedStatus also shows that no image or record was skipped.
  // --standardised is not given: --correlation alone brings the note and the standardised files.
  ASSERT_EQ(Run(Args({"--recursive", "--shapes", "--morphospace", "--csv", "--correlation"})), 0)
      << err_.str();
  EXPECT_NE(
      err_.str().find("tellix run: note: the analysis is of the correlation matrix, so the scores "
                      "and contours are those of the standardised coefficients"),
      std::string::npos)
      << err_.str();
  const std::string stem = (output_ / "Bäume").string();
  for (const char* file : {".groups.csv", ".measures.csv", ".nef.csv", ".pcr.csv", ".pcs.csv",
                           ".shapes.pdf", ".morphospace.pdf", ".pdf"}) {
    // Each file must both exist and be listed, so a wrong path in the summary fails as surely as a
    // missing file.
    EXPECT_TRUE(fs::exists(stem + file)) << file;
    EXPECT_NE(out_.str().find("  " + stem + file + "  ("), std::string::npos) << file << "\n"
                                                                              << out_.str();
  }
  EXPECT_NE(out_.str().find(stem + ".pcs  (standardised scores)"), std::string::npos) << out_.str();
  const auto measures = ReadCsvTable(stem + ".measures.csv");
  // A header row and eight objects.
  ASSERT_EQ(measures.size(), 9u);
  EXPECT_EQ(measures[1][0], "f1_1");
  // The group is the folder's path below the image folder, so the nested one further down is
  // "quercus/robur" and not just "robur".
  EXPECT_EQ(measures[1][1], "fagus sylvática");
  EXPECT_EQ(measures[8][0], "r2_2");
  EXPECT_EQ(measures[8][1], "quercus/robur");
  // The folders' table is what the measures took their groups from; its lines end in CR LF, and
  // the fields are quoted while the header is not.
  EXPECT_EQ(ReadWholeFile(stem + ".groups.csv")
                .rfind("name,folder\r\n\"f1_1\",\"fagus sylvática\"\r\n", 0),
            0u);
}

}  // namespace
}  // namespace tellix
