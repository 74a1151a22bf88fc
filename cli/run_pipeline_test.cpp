// The whole pipeline on the sample images: every file `tellix run` writes is
// read back by the reader of the program that takes it next, the three leaf
// families come apart on the first two components, and the PNG copies of
// the images trace exactly like the bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/discriminate_command.h"
#include "cli/run_command.h"
#include "formats/chain_record.h"
#include "formats/files/private_folder.h"
#include "formats/nef_record.h"
#include "pca/principal_axes.h"
#include "pca/result_display.h"
#include "printing/pcc_reader.h"
#include "test_support/whole_file.h"
#include "tools/sample_images/rgb_image.h"
#include "tools/sample_images/sample_set.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A folder name with a blank and letters beyond ASCII, as users name them;
// the outputs are named after it.
const std::string kSamples = "Blätter und Ähren";

struct ListedLeaf {
  std::string family;
  int left, top, right, bottom;
};

class RunPipelineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new PrivateFolder("tellix_run_");
    ASSERT_EQ(samples::WriteSample(Path(kSamples), {}).message(), "");
    status_ = Run({Path(kSamples).string(), "-o", Path("out").string()}, summary_);
    std::ifstream list(Path(kSamples) / samples::kFamilyListName);
    std::string line, name;
    std::getline(list, line);
    for (ListedLeaf leaf;
         list >> name >> leaf.family >> leaf.left >> leaf.top >> leaf.right >> leaf.bottom;) {
      families_[name] = leaf;
      names_.push_back(name);
    }
  }
  static void TearDownTestSuite() { delete folder_; }

  static fs::path Path(const std::string& name) { return folder_->path() / name; }
  static fs::path Out(const std::string& extension) { return Path("out") / (kSamples + extension); }

  static int Run(std::vector<std::string> args, std::string& summary) {
    std::ostringstream out, err;
    const int status = RunPipeline(args, out, err);
    summary = out.str() + err.str();
    return status;
  }

  // PC1 and PC2 of every object of the score file, by name.
  static std::map<std::string, std::pair<double, double>> FirstTwoScores() {
    std::ifstream in(Out(".pcs"), std::ios::binary);
    std::string line;
    std::getline(in, line);
    std::map<std::string, std::pair<double, double>> scores;
    for (std::string name; in >> name;) {
      double pc1 = 0, pc2 = 0;
      in >> pc1 >> pc2;
      scores[name] = {pc1, pc2};
      std::getline(in, line);
    }
    return scores;
  }

  static inline PrivateFolder* folder_ = nullptr;
  static inline int status_ = -1;
  static inline std::string summary_;
  static inline std::map<std::string, ListedLeaf> families_;
  static inline std::vector<std::string> names_;  // in image and object order
};

TEST_F(RunPipelineTest, SaysWhatItDidAndWhereItWrote) {
  ASSERT_EQ(status_, 0) << summary_;
  EXPECT_NE(summary_.find("tellix run: 12 images, 67 objects written, 12 scale objects found, "
                          "0 failed\n"),
            std::string::npos)
      << summary_;
  EXPECT_NE(summary_.find("tellix run: 67 objects analysed, 2 components kept, "),
            std::string::npos)
      << summary_;
  for (const char* extension : {".chc", ".nef", ".pcr", ".pcs", ".pcc", ".txt", ".pdf"}) {
    EXPECT_TRUE(fs::is_regular_file(Out(extension))) << extension;
    EXPECT_NE(summary_.find("  " + Out(extension).string() + "  ("), std::string::npos)
        << extension;
  }
}

TEST_F(RunPipelineTest, EveryFileReadsBackInTheNextProgram) {
  ASSERT_EQ(status_, 0) << summary_;
  ASSERT_EQ(names_.size(), 67u);

  // The chain codes, as the converter and the chain code viewer read them:
  // one record per leaf, named as the list names it, starting on its outline.
  std::vector<std::string> chainNames;
  {
    std::ifstream in(Out(".chc"), std::ios::binary);
    TextReader reader(in);
    ChainRecord record;
    while (ReadChainRecord(reader, record) == ChainReadResult::RecordRead) {
      chainNames.push_back(record.name);
      const ListedLeaf& leaf = families_[record.name];
      const int sx = std::stoi(record.info[0]), sy = std::stoi(record.info[1]);
      EXPECT_TRUE(sx >= leaf.left && sx <= leaf.right && sy >= leaf.top && sy <= leaf.bottom)
          << record.name << " starts at " << sx << ", " << sy;
      EXPECT_NEAR(std::stod(record.info[2]), 900.0 / 8100, 900.0 / 8100 * 0.03) << record.name;
    }
    EXPECT_TRUE(reader.Peek() == -1);
  }
  EXPECT_EQ(chainNames, names_);

  // The descriptors, by lines as the analysis and the score library read
  // them, and by tokens as the descriptor viewer reads them.
  for (const bool byTokens : {false, true}) {
    std::ifstream in(Out(".nef"), std::ios::binary);
    TextReader reader(in);
    const NefHeader header = byTokens ? ReadNefHeaderByTokens(reader) : *ReadNefHeader(reader);
    EXPECT_EQ(header.constantFlags, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(header.harmonics, 20);
    NefRecord record;
    std::vector<std::string> nefNames;
    while (IsRecord(ReadNefRecord(reader, 20, byTokens ? NefNumberRule::Strtod : NefNumberRule::ScanLf,
                         record))) {
      nefNames.push_back(record.name);
      EXPECT_EQ(record.values[0], 1.0);  // a1 under the first-harmonic normalisation
    }
    EXPECT_EQ(nefNames, names_);
  }

  // The result, as the score and contour libraries and the analysis
  // program's result window read it.
  {
    const auto read = ReadPrincipalAxes(Out(".pcr"), AxesEigenvalues::Read);
    ASSERT_TRUE(read.ok()) << read.status().message();
    const PrincipalAxes& axes = *read;
    EXPECT_EQ(axes.harmonics, 20);
    EXPECT_EQ(axes.size, 77);  // a1, b1 and c1 are constant
    ResultDisplay display;
    const Status shown = ReadResultDisplay(Out(".pcr"), Out(".pcr").string(), display);
    ASSERT_TRUE(shown.ok()) << shown.message();
    EXPECT_EQ(display.effectiveCount, 2);
  }

  // The scores: a header and one line per object, on the two components.
  {
    std::ifstream in(Out(".pcs"), std::ios::binary);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "DATA_NAME\tPC1\tPC2\r");
    EXPECT_EQ(FirstTwoScores().size(), names_.size());
  }

  // The contours, as the print program reads them.
  {
    const PccOpenResult opened = ReadPccHeader(Out(".pcc"));
    ASSERT_TRUE(opened.header);
    EXPECT_EQ(opened.header->pcCount, 2);
    EXPECT_EQ(opened.header->harmoCount, 20);
    HarmonicTable table(20);
    for (int component = 1; component <= 2; ++component) {
      PccComponentReader reader(Out(".pcc"), component);
      for (int block = 0; block < 3; ++block)
        EXPECT_TRUE(reader.ReadBlock(table, 20).ok()) << "PC" << component << " block " << block;
      EXPECT_NE(table[1].a, 0.0);
    }
  }

  const std::string report = ReadWholeFile(Out(".txt"));
  EXPECT_NE(report.find(Out(".pcr").string()), std::string::npos);
  const std::string pdf = ReadWholeFile(Out(".pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

// The separation figure of two families on (PC1, PC2): the distance between
// their centres over the sum of their root mean square spreads about them.
// Above 1, the two clouds' typical radii do not reach each other.
TEST_F(RunPipelineTest, TheThreeFamiliesSeparateOnTheFirstTwoComponents) {
  ASSERT_EQ(status_, 0) << summary_;
  struct Cloud {
    double x = 0, y = 0, spread = 0;
    int count = 0;
  };
  const auto scores = FirstTwoScores();
  std::map<std::string, Cloud> clouds;
  for (const auto& [name, pc] : scores) {
    Cloud& cloud = clouds[families_.at(name).family];
    cloud.x += pc.first;
    cloud.y += pc.second;
    ++cloud.count;
  }
  for (auto& [family, cloud] : clouds) {
    cloud.x /= cloud.count;
    cloud.y /= cloud.count;
  }
  for (const auto& [name, pc] : scores) {
    Cloud& cloud = clouds[families_.at(name).family];
    cloud.spread += std::pow(pc.first - cloud.x, 2) + std::pow(pc.second - cloud.y, 2);
  }
  for (auto& [family, cloud] : clouds) cloud.spread = std::sqrt(cloud.spread / cloud.count);
  ASSERT_EQ(clouds.size(), 3u);

  double weakest = INFINITY;
  for (auto a = clouds.begin(); a != clouds.end(); ++a)
    for (auto b = std::next(a); b != clouds.end(); ++b) {
      const double figure = std::hypot(a->second.x - b->second.x, a->second.y - b->second.y) /
                            (a->second.spread + b->second.spread);
      std::cout << "separation of " << a->first << " and " << b->first << ": " << figure << "\n";
      weakest = std::min(weakest, figure);
    }
  EXPECT_GT(weakest, 2.0);

  // Every object lies nearer its own family's centre than any other.
  for (const auto& [name, pc] : scores) {
    std::string nearest;
    double best = INFINITY;
    for (const auto& [family, cloud] : clouds)
      if (const double d = std::hypot(pc.first - cloud.x, pc.second - cloud.y); d < best) {
        best = d;
        nearest = family;
      }
    EXPECT_EQ(nearest, families_.at(name).family) << name;
  }
}

// The sample's own specimen table gives the groups of the shape
// statistics: every leaf is named in it, and the families are told apart.
TEST_F(RunPipelineTest, TheSamplesFamilyTableGroupsTheStatistics) {
  ASSERT_EQ(status_, 0) << summary_;
  const std::string table = (Path(kSamples) / samples::kFamilyTableName).string();
  std::ostringstream out, err;
  const std::vector<std::string> args = {Out(".pcs").string(), "--table", table,
                                         "--permutations", "0"};
  ASSERT_EQ(RunDiscriminate(args, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(out.str().find(std::to_string(names_.size()) + " of " +
                           std::to_string(names_.size()) + " right, accuracy 1.000"),
            std::string::npos)
      << out.str();
}

TEST_F(RunPipelineTest, PngCopiesTraceLikeTheBitmaps) {
  ASSERT_EQ(status_, 0) << summary_;
  std::string summary;
  ASSERT_EQ(Run({(Path(kSamples) / "png").string(), "-o", Path("png").string()}, summary), 0)
      << summary;
  EXPECT_TRUE(ReadWholeFile(Path("png/png.chc")) == ReadWholeFile(Out(".chc")));
  EXPECT_TRUE(ReadWholeFile(Path("png/png.nef")) == ReadWholeFile(Out(".nef")));
}

// Each option reaches its stage under the name that stage's command knows.
TEST_F(RunPipelineTest, OptionsReachTheirStages) {
  std::string summary;
  ASSERT_EQ(Run({Path(kSamples).string(), "-o", Path("options").string(), "--name", "leaves",
                 "--harmonics", "12", "--components", "3", "--per-page", "1", "--jobs", "2",
                 "--correlation"},
                summary),
            0)
      << summary;
  EXPECT_NE(summary.find("3 components kept"), std::string::npos) << summary;
  const std::string nef = ReadWholeFile(Path("options/leaves.nef"));
  EXPECT_EQ(nef.substr(0, nef.find('\n', nef.find('\n') + 1) + 1),
            "#CONST 1 1 1 0\r\n#HARMO 12\r\n");
  const std::string scores = ReadWholeFile(Path("options/leaves.pcs"));
  // A correlation result's scores are those of the standardised
  // coefficients, and the file says so.
  EXPECT_EQ(scores.substr(0, scores.find('\n', scores.find('\n') + 1) + 1),
            "#SCORES standardised\r\nDATA_NAME\tPC1\tPC2\tPC3\r\n");
  EXPECT_NE(ReadWholeFile(Path("options/leaves.pcr")).find("Correlation"), std::string::npos);
  // One component per page: three pages.
  const std::string pdf = ReadWholeFile(Path("options/leaves.pdf"));
  int pages = 0;
  for (std::size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; ++at)
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 3);
}

TEST_F(RunPipelineTest, StopsWhenNothingIsLeftToAnalyse) {
  std::string summary;
  fs::create_directories(Path("empty"));
  EXPECT_EQ(Run({Path("empty").string(), "-o", Path("none").string()}, summary), 1);
  EXPECT_NE(summary.find("no object was traced in " + Path("empty").string()), std::string::npos)
      << summary;
  EXPECT_FALSE(fs::exists(Path("none/empty.nef")));

  // One image of one object: too few for an analysis.
  fs::create_directories(Path("one"));
  samples::RgbImage image(200, 150);
  std::fill(image.rgb.begin(), image.rgb.end(), 230);
  for (int y = 50; y < 100; ++y)
    for (int x = 40; x < 160; ++x) std::fill_n(image.Pixel(x, y), 3, 20);
  ASSERT_TRUE(samples::WriteBmp24(image, Path("one/block.bmp")));
  EXPECT_EQ(Run({Path("one").string(), "-o", Path("one_out").string(), "--scale", "none",
                 "--threshold", "128"},
                summary),
            1);
  EXPECT_NE(summary.find("tellix run: 1 object was converted; an analysis needs at least 2\n"),
            std::string::npos)
      << summary;

  // A failed image is reported and skipped; the block is no scale and is
  // kept as a specimen, with the area per pixel of the leaves' scale.
  fs::copy_file(Path(kSamples) / "leaves_01.bmp", Path("one/leaves_01.bmp"));
  std::ofstream(Path("one/broken.bmp")) << "not an image";
  EXPECT_EQ(Run({Path("one").string(), "-o", Path("one_out").string()}, summary), 3) << summary;
  EXPECT_NE(summary.find("tellix run: " + Path("one/broken.bmp").string() +
                         ": skipped: Cannot load broken.bmp: "),
            std::string::npos)
      << summary;
  const std::string quality = ReadWholeFile(Path("one_out/one.qc.csv"));
  EXPECT_NE(quality.find("\"" + Path("one/broken.bmp").string() + "\",\"broken\",\"Cannot load "),
            std::string::npos)
      << quality;
  EXPECT_NE(summary.find("tellix run: " + Path("one/block.bmp").string() +
                         ": no scale object found (no object at an edge is a 30 x 30 "
                         "rectangle); its objects keep the area per pixel of the sample's "
                         "other images, 1.111111E-01\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("3 images, 7 objects written, 1 scale objects found, 1 failed, 1 without "
                         "a scale object\n"),
            std::string::npos)
      << summary;
}

}  // namespace
}  // namespace tellix
