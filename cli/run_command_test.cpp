#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/files/private_folder.h"
#include "test_support/csv_table.h"
#include "test_support/scoped_variable.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

int RunWith(std::vector<std::string> args, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int status = RunPipeline(args, o, e);
  out = o.str();
  err = e.str();
  return status;
}

TEST(RunCommand, RefusesWhatItCannotRun) {
  std::string out, err;
  PrivateFolder folder("tellix_run_");
  EXPECT_EQ(RunWith({(folder.path() / "missing").string(), "-o", "out"}, out, err), 2);
  EXPECT_NE(err.find("missing is not a folder of images"), std::string::npos) << err;
  EXPECT_EQ(RunWith({folder.path().string()}, out, err), 2);
  EXPECT_EQ(RunWith({folder.path().string(), "-o", "out", "--frobnicate"}, out, err), 2);
  EXPECT_NE(err.find("unknown option --frobnicate"), std::string::npos) << err;
  EXPECT_EQ(RunWith({folder.path().string(), "-o", "out", "--name", "a/b"}, out, err), 2);
}

class RunCommandOnTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    temp_.emplace("TEMP", folder_.path().string());
    // Two species of rectangles, each in its folder: 2 : 1 and 3 : 1.
    const std::pair<const char*, std::vector<Block>> images[] = {
        {"quercus/robur/r1.png", {{10, 10, 40, 20}, {10, 50, 46, 22}}},
        {"quercus/robur/r2.png", {{10, 10, 42, 21}, {10, 50, 38, 20}}},
        {"fagus sylvática/f1.png", {{10, 10, 60, 20}, {10, 50, 66, 21}}},
        {"fagus sylvática/f2.png", {{10, 10, 63, 21}, {10, 50, 57, 19}}},
    };
    for (const auto& [name, blocks] : images) {
      fs::create_directories((tree_ / name).parent_path());
      Save(Picture(90, 90, {}, blocks), tree_ / name, "PNG");
    }
  }

  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> args = {
        tree_.string(), "-o", out_.string(), "--channel", "g",      "--scale", "none",
        "--min-size",   "50", "--threshold", "128",       "--open", "0"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  PrivateFolder folder_{"tellix_run_tree_"};
  std::optional<ScopedVariable> temp_;
  const fs::path tree_ = folder_.path() / "Bäume";
  const fs::path out_ = folder_.path() / "out";
};

TEST_F(RunCommandOnTree, AWrongOptionOfALaterStageStopsTheRunBeforeAnImageIsRead) {
  std::string out, err;
  EXPECT_EQ(RunWith(Args({"--harmonics", "200"}), out, err), 2);
  EXPECT_EQ(err,
            "tellix run: the efa stage: --harmonics must be a whole number from 1 to 99, not "
            "\"200\"\nusage: tellix run IMAGE_DIR -o OUT_DIR [OPTION]...\n(tellix run --help "
            "lists the options)\n");
  EXPECT_FALSE(fs::exists(out_));
  EXPECT_EQ(RunWith(Args({"--standardised"}), out, err), 2);
  EXPECT_EQ(err.rfind("tellix run: --standardised is for the scores and contours of a "
                      "--correlation analysis\n",
                      0),
            0u);
  // The groups' options and table are checked first too.
  EXPECT_EQ(RunWith(Args({"--factor", "site"}), out, err), 2);
  EXPECT_EQ(
      err.rfind("tellix run: --factor names a column of the --table; give the table too\n", 0), 0u)
      << err;
  EXPECT_EQ(RunWith(Args({"--table", (folder_.path() / "none.csv").string()}), out, err), 1);
  EXPECT_EQ(err,
            "tellix run: " + (folder_.path() / "none.csv").string() + ": cannot open the file\n");
  EXPECT_FALSE(fs::exists(out_));
  // Without --recursive the tree's images are not found, and the message says why.
  EXPECT_EQ(RunWith(Args({}), out, err), 1);
  EXPECT_NE(err.find("; its subfolders are read with --recursive\n"), std::string::npos) << err;
}

// The trace's bound on an image's pixels reaches the run's trace stage: an
// image beyond it is refused from its header and named, the others analysed.
TEST_F(RunCommandOnTree, AnImageBeyondMaxPixelsIsSkippedAndNamed) {
  const fs::path large = tree_ / "quercus/robur/r3.png";
  Save(Picture(120, 90, {}, {{10, 10, 40, 20}, {10, 50, 46, 22}}), large, "PNG");
  std::string out, err;
  EXPECT_EQ(RunWith(Args({"--max-pixels", "0"}), out, err), 2);
  EXPECT_EQ(err.rfind("tellix run: the trace stage: --max-pixels must be a whole number from 1 to "
                      "1073741824, not \"0\"\n",
                      0),
            0u)
      << err;
  EXPECT_FALSE(fs::exists(out_));
  ASSERT_EQ(RunWith(Args({"--recursive", "--max-pixels", "8100"}), out, err), 3) << err;
  const std::string why =
      "Cannot load r3.png: 120 x 90 pixels, more than the 8100 --max-pixels lets in; "
      "--max-pixels 10800 traces it, if the memory holds it\n";
  EXPECT_NE(err.find("tellix trace: " + large.string() + ": " + why), std::string::npos) << err;
  EXPECT_NE(out.find("tellix run: " + large.string() + ": skipped: " + why), std::string::npos)
      << out;
  EXPECT_NE(out.find("tellix run: 8 objects analysed"), std::string::npos) << out;
}

TEST_F(RunCommandOnTree, AFolderTreeGivesTheGroupsOfTheMeasuresAndThePlots) {
  std::string out, err;
  ASSERT_EQ(RunWith(Args({"--recursive", "--shapes", "--morphospace", "--csv", "--correlation"}),
                    out, err),
            0)
      << err;
  EXPECT_NE(err.find("tellix run: note: the analysis is of the correlation matrix, so the scores "
                     "and contours are those of the standardised coefficients"),
            std::string::npos)
      << err;
  const std::string stem = (out_ / "Bäume").string();
  for (const char* file : {".groups.csv", ".measures.csv", ".nef.csv", ".pcr.csv", ".pcs.csv",
                           ".shapes.pdf", ".morphospace.pdf", ".pdf"}) {
    EXPECT_TRUE(fs::exists(stem + file)) << file;
    EXPECT_NE(out.find("  " + stem + file + "  ("), std::string::npos) << file << "\n" << out;
  }
  EXPECT_NE(out.find(stem + ".pcs  (standardised scores)"), std::string::npos) << out;
  const auto measures = ReadCsvTable(stem + ".measures.csv");
  ASSERT_EQ(measures.size(), 9u);
  EXPECT_EQ(measures[1][0], "f1_1");
  EXPECT_EQ(measures[1][1], "fagus sylvática");
  EXPECT_EQ(measures[8][0], "r2_2");
  EXPECT_EQ(measures[8][1], "quercus/robur");
  EXPECT_EQ(ReadWholeFile(stem + ".groups.csv")
                .rfind("name,folder\r\n\"f1_1\",\"fagus sylvática\"\r\n", 0),
            0u);
}

}  // namespace
}  // namespace tellix
