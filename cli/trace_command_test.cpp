// tellix trace on folders of generated pictures and photographs, checked
// against what the pictures were drawn with.
#include "cli/trace_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "formats/chain_record.h"
#include "test_support/command_test.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"
#include "tracing/image_objects.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

// Reads until the reader returns anything but RecordRead, so a broken record ends the list just as
// the end of the file does. The number of records has to be checked as well as their fields.
std::vector<ChainRecord> Records(const fs::path& path) {
  std::istringstream in(ReadWholeFile(path));
  TextReader reader(in);
  std::vector<ChainRecord> records;
  ChainRecord record;
  while (ReadChainRecord(reader, record, 1'000'000) == ChainReadResult::RecordRead)
    records.push_back(record);
  return records;
}

class TraceCommand : public CommandTest {
 protected:
  void SetUp() override {
    temp_ = PrivateTemp();
    images_ = folder_.path() / "Blätter und Samen";
    fs::create_directory(images_);
  }
  void TearDown() override {
    // No work folder is left behind, whatever the command did.
    EXPECT_TRUE(fs::is_empty(temp_));
  }

  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunTrace, args); }

  fs::path Output() const { return folder_.path() / "out.chc"; }

  fs::path temp_, images_;
};

// Three pictures in three lossless formats, each with its discs.
const std::vector<std::vector<Disc>> kPictureDiscs = {
    {{30, 20, 9}, {70, 24, 12}, {25, 60, 7}},
    {{50, 50, 20}},
    {{20, 20, 6}, {60, 20, 6}, {60, 60, 10}, {20, 60, 6}},
};

// The pictures hold 3, 1 and 4 discs, so 8 records are expected. Each is named after its file,
// with the space turned into an underscore, and numbered from 1 within the image: the second disc
// of the first picture is a_leaf_2.
TEST_F(TraceCommand, TracesEveryObjectOfAFolderInNameOrderWithItsArea) {
  const char* names[] = {"a leaf.png", "b seed.tif", "c shell.bmp"};
  const char* formats[] = {"PNG", "TIFF", "BMP"};
  for (int i = 0; i < 3; ++i)
    Save(Picture(90, 80, kPictureDiscs[i]), images_ / names[i], formats[i]);
  // Must be skipped for its extension; were it taken, it would count as a failed image and the
  // status would be 1.
  std::ofstream(images_ / "notes.txt") << "not an image";

  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--threshold", "128",
                 "--open", "0", "--scale", "none", "--min-size", "20"}),
            0)
      << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 8u);
  const char* stems[] = {"a_leaf", "b_seed", "c_shell"};
  std::size_t at = 0;
  // `at` runs on over all images while k starts again for each. The third picture's discs begin at
  // rows 14, 14, 50 and 54, y less radius, so the listed order is the order by top row.
  for (int i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < kPictureDiscs[i].size(); ++k, ++at) {
      SCOPED_TRACE(records[at].name);
      EXPECT_EQ(records[at].name, std::string(stems[i]) + "_" + std::to_string(k + 1));
      // Objects come by their top row: the pictures list them so.
      EXPECT_EQ(records[at].info[3], std::to_string(DiscPixels(kPictureDiscs[i][k])));
      EXPECT_EQ(records[at].info[2], "0.000000E+00");
    }
  EXPECT_EQ(out_.str(),
            "tellix trace: 3 images, 8 objects written, 0 scale objects found, 0 failed"
            " -> " +
                Output().string() + "\n");
}

TEST_F(TraceCommand, AFolderTreeGivesEachRecordItsFolderAsGroup) {
  // Three species in folders of two levels, one image at the top, one file
  // name in two folders, and a folder linked back to the top.
  const std::pair<const char*, const char*> images[] = {
      {"", "loose.png"},
      {"fagus/sylvática", "b.png"},
      {"quercus/petraea", "a.png"},
      {"quercus/petraea", "c.png"},
      {"quercus/robur", "a.png"},
  };
  for (const auto& [folder, name] : images) {
    fs::create_directories(images_ / folder);
    Save(Picture(90, 80, kPictureDiscs[1]), images_ / folder / name, "PNG");
  }
  fs::create_directory_symlink(images_, images_ / "quercus" / "loop");
  const std::vector<std::string> options = {"-o",   Output().string(), "--channel", "g", "--scale",
                                            "none", "--recursive"};
  std::vector<std::string> args = {images_.string()};
  args.insert(args.end(), options.begin(), options.end());
  ASSERT_EQ(Run(args), 0) << err_.str();
  std::vector<std::string> names;
  for (const ChainRecord& record : Records(Output())) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string>{"loose_1", "b_1", "petraea_a_png_1", "c_1",
                                             "robur_a_png_1"}));
  const fs::path table = folder_.path() / "out.groups.csv";
  EXPECT_EQ(ReadWholeFile(table),
            "name,folder\r\n\"loose_1\",\"Blätter und Samen\"\r\n"
            "\"b_1\",\"fagus/sylvática\"\r\n"
            "\"petraea_a_png_1\",\"quercus/petraea\"\r\n\"c_1\",\"quercus/petraea\"\r\n"
            "\"robur_a_png_1\",\"quercus/robur\"\r\n");
  EXPECT_NE(out_.str().find("5 objects written, 0 scale objects found, 0 failed -> " +
                            Output().string() + ", their folders in " + table.string() + "\n"),
            std::string::npos)
      << out_.str();

  // Without --recursive only the top image is read; with --append it is refused.
  args.pop_back();
  ASSERT_EQ(Run(args), 0) << err_.str();
  EXPECT_EQ(Records(Output()).size(), 1u);
  args.push_back("--recursive");
  args.push_back("--append");
  EXPECT_EQ(Run(args), 2);
  EXPECT_EQ(err_.str().rfind("tellix trace: --recursive writes the groups table", 0), 0u);
}

TEST_F(TraceCommand, PhotographsTraceEveryObjectWithTheDefaultSettings) {
  // The scale square at the top, then leaves as discs of shaded edges.
  const std::vector<std::vector<Disc>> photos = {
      {{30, 60, 18}, {90, 64, 22}, {150, 58, 15}},
      {{40, 80, 25}, {120, 90, 30}},
  };
  const int sides[] = {20, 24};
  for (std::size_t i = 0; i < photos.size(); ++i)
    Save(Photograph(200, 140, photos[i], static_cast<unsigned>(i + 1),
                    {{90, 4, sides[i], sides[i]}}),
         images_ / ("photo " + std::to_string(i) + ".jpg"), "JPEG", 95);
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--min-size", "50"}),
            0)
      << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 5u);
  std::size_t at = 0;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    // Square millimetres per pixel from the scale's 30 x 30.
    const double perPixel = 900.0 / (sides[i] * sides[i]);
    for (const Disc& disc : photos[i]) {
      SCOPED_TRACE(records[at].name);
      const double area = std::stod(records[at].info[3]);
      const double drawn = M_PI * disc.radius * disc.radius;
      EXPECT_NEAR(area, drawn, 0.05 * drawn);
      EXPECT_NEAR(std::stod(records[at++].info[2]), perPixel, 0.01 * perPixel);
    }
  }
  EXPECT_NE(out_.str().find("5 objects written, 2 scale objects found, 0 failed"),
            std::string::npos);
}

// A JPEG whose EXIF orientation 6 says the stored picture is to be turned
// a quarter clockwise, as a phone held upright writes it.
void SaveTurnedJpeg(const QImage& stored, const fs::path& path) {
  Save(stored, path, "JPEG", 95);
  std::string bytes = ReadWholeFile(path);
  // APP1: "Exif\0\0", a big-endian TIFF header and one IFD entry,
  // Orientation (0x0112), SHORT, count 1, value 6.
  const std::string tiff("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
  const std::string exif = std::string("Exif\0\0", 6) + tiff;
  const int length = static_cast<int>(exif.size()) + 2;
  const std::string app1 = std::string("\xff\xe1", 2) + static_cast<char>(length >> 8) +
                           static_cast<char>(length & 0xff) + exif;
  bytes.insert(2, app1);  // after the start of image
  WriteWholeFile(path, bytes);
}

// A folder of photographs, some with a 30 mm scale square of 40 pixels
// (0.5625 square millimetres per pixel), some without: every leaf is kept,
// and the images without a square take the others' area per pixel.
TEST_F(TraceCommand, ImagesWithoutAScaleSquareKeepEveryLeafAndTheSamplesScale) {
  const std::vector<Disc> leaves = {{50, 110, 22}, {130, 100, 26}, {200, 115, 20}};
  const double perPixel = 900.0 / (40 * 40);
  for (int i = 0; i < 4; ++i) {
    const bool square = i % 2 == 0;
    Save(Photograph(260, 160, leaves, static_cast<unsigned>(i + 3),
                    square ? std::vector<Block>{{110, 10, 40, 40}} : std::vector<Block>{}),
         images_ / ("leaves_0" + std::to_string(i) + ".png"));
  }
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g"}), 0) << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 12u);
  for (const auto& record : records) {
    SCOPED_TRACE(record.name);
    EXPECT_NEAR(std::stod(record.info[2]), perPixel, 0.01 * perPixel);
  }
  EXPECT_EQ(records[3].name, "leaves_01_1");
  const std::string unscaled =
      ": no scale object found (no object at an edge is a 30 x 30 rectangle); its objects keep "
      "the area per pixel of the sample's other images, " +
      records[0].info[2] + "\n";
  EXPECT_NE(out_.str().find("12 objects written, 2 scale objects found, 0 failed, 2 without a "
                            "scale object -> "),
            std::string::npos)
      << out_.str();
  for (const char* name : {"leaves_01.png", "leaves_03.png"})
    EXPECT_NE(out_.str().find("tellix trace: " + (images_ / name).string() + unscaled),
              std::string::npos)
        << out_.str();

  // --scale-default gives the images without a square its own value.
  ASSERT_EQ(
      Run({images_.string(), "-o", Output().string(), "--channel", "g", "--scale-default", "0.25"}),
      0);
  EXPECT_EQ(Records(Output())[3].info[2], "2.500000E-01");
  EXPECT_NE(out_.str().find("its objects have the area per pixel of --scale-default, "
                            "2.500000E-01\n"),
            std::string::npos);
}

// Scales of 30 and 33 pixels a side disagree by a fifth: the summary says
// the scales vary and names the image whose scale strays from the median.
TEST_F(TraceCommand, ScalesThatDisagreeAreNamed) {
  const int sides[] = {30, 30, 33};
  for (int i = 0; i < 3; ++i)
    Save(Picture(160, 120, {{50, 80, 20}, {110, 80, 22}}, {{65, 5, sides[i], sides[i]}}),
         images_ / ("p" + std::to_string(i) + ".png"));
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g"}), 0) << err_.str();
  EXPECT_NE(out_.str().find("tellix trace: the scales: they vary; their median is 1.000000E+00 "
                            "square millimetres per pixel\ntellix trace: " +
                            (images_ / "p2.png").string() + ": its scale gives 8.264463E-01\n"),
            std::string::npos)
      << out_.str();
}

// A 600-dpi scan without a scale object: --scale dpi takes the area per
// pixel from the file; a file that records no resolution is named and
// refused.
TEST_F(TraceCommand, ScaleDpiTakesTheAreaPerPixelFromTheFilesResolution) {
  QImage scan = Picture(120, 90, {{40, 45, 20}, {90, 45, 15}});
  scan.setDotsPerMeterX(23622);  // 600 dpi
  scan.setDotsPerMeterY(23622);
  Save(scan, images_ / "a scan.png");
  Save(scan, images_ / "b scan.png");
  std::string bytes = ReadWholeFile(images_ / "b scan.png");
  bytes.replace(bytes.find("pHYs"), 4, "teXt");
  WriteWholeFile(images_ / "b scan.png", bytes);
  EXPECT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--scale", "dpi"}),
            1);
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 2u);
  // (25.4 / 600)^2 square millimetres, as 23622 pixels per metre give it.
  EXPECT_EQ(records[0].info[2], AreaPerPixelText(1e6 / (23622.0 * 23622.0)));
  EXPECT_NE(err_.str().find("b scan.png: the file records no resolution in pixels per inch, "
                            "centimetre or metre\n"),
            std::string::npos)
      << err_.str();
}

// A phone photograph turned upright by its EXIF orientation has its square
// at the right edge: auto finds it there, first checks the top leaf and
// keeps it, saying why.
TEST_F(TraceCommand, ATurnedPhotographsSquareIsFoundAtTheRightEdge) {
  // Stored on its side: the square at the top, the leaves below it.
  const fs::path photo = images_ / "IMG_0001.jpg";
  SaveTurnedJpeg(
      Photograph(240, 180, {{50, 120, 24}, {120, 130, 20}, {190, 115, 26}}, 5, {{100, 8, 36, 36}}),
      photo);
  ASSERT_EQ(Run({photo.string(), "-o", Output().string(), "--channel", "g"}), 0) << err_.str();
  auto records = Records(Output());
  ASSERT_EQ(records.size(), 3u);
  EXPECT_NEAR(std::stod(records[0].info[2]), 900.0 / (36 * 36), 0.01 * 900.0 / (36 * 36));

  ASSERT_EQ(Run({photo.string(), "-o", Output().string(), "--channel", "g", "--scale", "first"}),
            0);
  EXPECT_EQ(Records(Output()).size(), 4u);  // the square is written as a leaf
  EXPECT_NE(out_.str().find(": no scale object found (the first object is no 30 x 30 scale: it "
                            "fills "),
            std::string::npos)
      << out_.str();
}

// The radii change from image to image, 12 up to 17 and 20 down to 15, so records delivered out of
// order would change the bytes. The run with one job is the reference for the run with four.
TEST_F(TraceCommand, AnyNumberOfJobsWritesTheSameFile) {
  for (int i = 0; i < 6; ++i)
    Save(Photograph(120, 90, {{30, 30, 12 + i}, {80, 50, 20 - i}}, i),
         images_ / ("p" + std::to_string(i) + ".png"));
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--jobs", "1", "--scale", "none",
                 "--min-size", "50"}),
            0);
  const std::string serial = ReadWholeFile(Output());
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--jobs", "4", "--scale", "none",
                 "--min-size", "50"}),
            0);
  EXPECT_EQ(ReadWholeFile(Output()), serial);
  EXPECT_EQ(Records(Output()).size(), 12u);
}

// The batch runs the steps in memory; the main window's steps on work files
// (kept for this comparison) write the same file and say the same.
TEST_F(TraceCommand, TheFileRouteWritesTheSameFileAndReportsTheSame) {
  for (int i = 0; i < 3; ++i)
    Save(Photograph(120, 90, {{30, 30, 12 + i}, {80, 50, 20 - i}, {119, 10, 8}}, i),
         images_ / ("p" + std::to_string(i) + (i == 1 ? ".bmp" : ".png")));
  Save(Picture(40, 30, {}), images_ / "plain.bmp");
  std::ofstream(images_ / "q.png") << "no picture";
  const std::vector<std::string> options = {
      images_.string(), "-o", Output().string(), "--jobs", "2", "--min-size", "30"};
  out_.str("");
  err_.str("");
  ASSERT_EQ(RunTraceThroughFiles(options, out_, err_), 1);
  const std::string written = ReadWholeFile(Output()), said = out_.str(), warned = err_.str();
  EXPECT_EQ(Run(options), 1);
  EXPECT_EQ(ReadWholeFile(Output()), written);
  EXPECT_EQ(out_.str(), said);
  EXPECT_EQ(err_.str(), warned);
  // No image has a scale square: every disc is kept, and the plain image's
  // red channel is one object at the fallback threshold.
  EXPECT_EQ(Records(Output()).size(), 10u);
}

// A missing file given by name passes the parser and fails only when traced, like b.png, whose
// content is no image. Of 4 images 2 fail, the others give 3 + 1 = 4 records, and the file is
// written although the status is 1.
TEST_F(TraceCommand, AFailingImageIsReportedAndTheOthersAreWritten) {
  Save(Picture(90, 80, kPictureDiscs[0]), images_ / "a.png");
  std::ofstream(images_ / "b.png") << "no picture";
  Save(Picture(90, 80, kPictureDiscs[1]), images_ / "c.png");
  EXPECT_EQ(Run({images_.string(), (images_ / "missing.bmp").string(), "-o", Output().string(),
                 "--channel", "g", "--threshold", "128", "--scale", "none", "--min-size", "20"}),
            1);
  EXPECT_EQ(Records(Output()).size(), 4u);
  EXPECT_NE(err_.str().find((images_ / "b.png").string() + ": Cannot load b.png: "),
            std::string::npos)
      << err_.str();
  EXPECT_NE(err_.str().find("missing.bmp: Cannot load missing.bmp"), std::string::npos);
  EXPECT_NE(out_.str().find("4 images, 4 objects written, 0 scale objects found, 2 failed"),
            std::string::npos)
      << out_.str();
}

// A JPEG cut in half is damaged, not traced with its missing half made up:
// both routes count it as failed, name it, and give it its row.
TEST_F(TraceCommand, AJpegCutShortIsADamagedImage) {
  Save(Picture(90, 80, kPictureDiscs[0]), images_ / "a.png");
  const std::string cut = Save(Picture(90, 80, kPictureDiscs[1]), images_ / "cut.jpg", "JPEG");
  const std::string bytes = ReadWholeFile(cut);
  WriteWholeFile(cut, bytes.substr(0, bytes.size() / 2));
  const fs::path table = folder_.path() / "qc.csv";
  const std::vector<std::string> options = {
      images_.string(), "-o",   Output().string(), "--channel", "g",    "--threshold", "128",
      "--scale",        "none", "--min-size",      "20",        "--qc", table.string()};
  const std::string why =
      "Cannot load cut.jpg: the JPEG file is cut short: it ends before its "
      "end-of-image marker";
  for (const bool throughFiles : {false, true}) {
    SCOPED_TRACE(throughFiles ? "file route" : "memory route");
    out_.str("");
    err_.str("");
    EXPECT_EQ(throughFiles ? RunTraceThroughFiles(options, out_, err_) : Run(options), 1);
    EXPECT_EQ(err_.str(), "tellix trace: " + cut + ": " + why + "\n");
    // a.png's three discs are written.
    EXPECT_NE(out_.str().find("tellix trace: 2 images, 3 objects written, 0 scale objects found, "
                              "1 failed"),
              std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find("tellix trace: " + cut + ": skipped: " + why + "\n"),
              std::string::npos);
    EXPECT_NE(ReadWholeFile(table).find("\"" + cut + "\",\"cut\",\"" + why + "\",,,,,,,,\"\"\r\n"),
              std::string::npos)
        << ReadWholeFile(table);
  }
}

TEST_F(TraceCommand, AppendKeepsTheRecordsBeforeAndWithoutItTheFileIsReplaced) {
  const fs::path image = images_ / "one.png";
  Save(Picture(90, 80, kPictureDiscs[1]), image);
  const std::vector<std::string> args = {image.string(), "-o",  Output().string(), "--channel", "g",
                                         "--threshold",  "128", "--scale",         "none"};
  ASSERT_EQ(Run(args), 0);
  const std::string once = ReadWholeFile(Output());
  auto appending = args;
  appending.push_back("--append");
  ASSERT_EQ(Run(appending), 0);
  EXPECT_EQ(ReadWholeFile(Output()), once + once);
  ASSERT_EQ(Run(args), 0);
  EXPECT_EQ(ReadWholeFile(Output()), once);

  // A file whose last line lost its end gets it back before the new records.
  ASSERT_EQ(once.substr(once.size() - 2), "\r\n");
  WriteWholeFile(Output(), once.substr(0, once.size() - 2));
  ASSERT_EQ(Run(appending), 0);
  EXPECT_EQ(ReadWholeFile(Output()), once + once);
  EXPECT_EQ(Records(Output()).size(), 2u);
}

// A picture of two clean levels, with noise of +-5 levels in every pixel
// when `noisy`.
QImage TwoLevels(const std::vector<Disc>& discs, bool noisy, int object = kObject,
                 int background = kBackground) {
  QImage image = Picture(160, 120, discs, {}, object, background);
  unsigned state = 7;
  for (int y = 0; noisy && y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int level = qGreen(image.pixel(x, y)) + static_cast<int>(state >> 24) % 11 - 5;
      image.setPixel(x, y, qRgb(255 - level, level, level));
    }
  return image;
}

// The discriminant threshold is the top of the dark class, which belongs to
// the objects: clean images trace whole, at their drawn area.
TEST_F(TraceCommand, CleanAndSlightlyNoisyImagesTraceAtTheirDrawnArea) {
  const std::vector<Disc> discs = {{40, 40, 25}, {115, 70, 30}};
  const struct {
    const char* name;
    bool noisy;
    int object, background;
  } pictures[] = {{"silhouette.png", false, kObject, kBackground},
                  {"black on white.png", false, 0, 255},
                  {"noisy.png", true, kObject, kBackground}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    Save(TwoLevels(discs, p.noisy, p.object, p.background), images_ / p.name);
    ASSERT_EQ(Run({(images_ / p.name).string(), "-o", Output().string(), "--channel", "g",
                   "--scale", "none"}),
              0)
        << err_.str();
    const auto records = Records(Output());
    ASSERT_EQ(records.size(), discs.size()) << err_.str();
    for (std::size_t k = 0; k < discs.size(); ++k) {
      const double drawn = DiscPixels(discs[k]);
      EXPECT_NEAR(std::stod(records[k].info[3]), drawn, 0.02 * drawn) << k;
    }
  }
}

TEST_F(TraceCommand, AnImageWithoutObjectsIsNotAlsoAnImageWithoutAScale) {
  // Nothing on it was looked at for a scale, and no area per pixel is given
  // to objects it does not have: it is named once, for having no objects.
  Save(Picture(90, 80, {}), images_ / "a empty.png");
  EXPECT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g"}), 0);
  EXPECT_NE(out_.str().find(", 1 without objects ->"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("scale object:"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("without a scale object"), std::string::npos) << out_.str();
  EXPECT_EQ(err_.str().find("no scale object"), std::string::npos) << err_.str();
}

TEST_F(TraceCommand, NamesImagesWithoutObjectsWithTheirLevelsAndPartlyTracedObjects) {
  Save(Picture(90, 80, {}), images_ / "a empty.png");
  // Bright objects asked for where they are dark: nothing is found.
  Save(Picture(90, 80, kPictureDiscs[1]), images_ / "b dark.png");
  // A pixel whose only links are to a block down left and a block down right:
  // it is the start pixel, and the outline goes round the left block only.
  const fs::path bridge = folder_.path() / "c bridge.png";
  Save(Picture(90, 80, {}, {{40, 10, 1, 1}, {29, 11, 11, 10}, {41, 11, 11, 10}}), bridge);
  EXPECT_EQ(
      Run({images_.string(), "-o", Output().string(), "--channel", "g", "--open", "0", "--scale",
           "none", "--min-size", "20", "--objects", "bright", "--threshold", "250"}),
      0);
  std::string err = err_.str();
  EXPECT_NE(err.find("a empty.png: no object found at threshold 250; the image has one grey "
                     "level, 210\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("b dark.png: no object found at threshold 250; the image's two main levels "
                     "are 40 and 210: try --threshold 125\n"),
            std::string::npos)
      << err;
  EXPECT_NE(out_.str().find(", 2 without objects ->"), std::string::npos) << out_.str();

  EXPECT_EQ(Run({(images_ / "a empty.png").string(), "-o", Output().string(), "--channel", "g",
                 "--scale", "none"}),
            0);
  EXPECT_NE(err_.str().find("a empty.png: no discriminant threshold (an image of one grey "
                            "level); binarised at 128\n"),
            std::string::npos)
      << err_.str();

  EXPECT_EQ(Run({bridge.string(), "-o", Output().string(), "--channel", "g", "--open", "0",
                 "--threshold", "128", "--scale", "none", "--min-size", "20"}),
            0);
  err = err_.str();
  EXPECT_NE(err.find("c bridge.png: c_bridge_1: the outline goes round part of the object only"),
            std::string::npos);
  EXPECT_EQ(Records(Output()).size(), 1u);
  EXPECT_NE(out_.str().find(", 1 traced round part of the object only"), std::string::npos)
      << out_.str();
}

// Seeds touching on a scanner bed come apart with --separate, each at its
// drawn area; a lobed leaf stays one.
TEST_F(TraceCommand, SeparateCutsTouchingSeedsAndKeepsALobedLeafWhole) {
  const std::vector<Disc> seeds = {{40, 40, 22}, {83, 42, 21}, {61, 78, 22}};
  Save(Picture(140, 140, seeds), images_ / "a seeds.png");
  Save(Picture(140, 140, {{70, 80, 34}, {40, 50, 20}, {100, 50, 20}, {70, 38, 18}}),
       images_ / "b leaf.png");
  const std::vector<std::string> args = {images_.string(), "-o",     Output().string(),
                                         "--channel",      "g",      "--scale",
                                         "none",           "--open", "0"};
  ASSERT_EQ(Run(args), 0) << err_.str();
  EXPECT_EQ(Records(Output()).size(), 2u);  // the three seeds are one object

  auto separate = args;
  separate.push_back("--separate");
  ASSERT_EQ(Run(separate), 0) << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 4u);
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    SCOPED_TRACE(records[k].name);
    const double drawn = DiscPixels(seeds[k]);
    EXPECT_NEAR(std::stod(records[k].info[3]), drawn, 0.05 * drawn);
  }
  EXPECT_EQ(records[3].name, "b_leaf_1");
}

// A tray of 400 seeds: the batch keeps every one, in scan order.
TEST_F(TraceCommand, ATrayOfFourHundredSeedsKeepsEverySeed) {
  std::vector<Disc> seeds;
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 20; ++column)
      seeds.push_back({12 + 24 * column, 12 + 24 * row, 8});
  const fs::path tray = images_ / "tray.png";
  Save(Picture(484, 484, seeds), tray);
  ASSERT_EQ(Run({tray.string(), "-o", Output().string(), "--channel", "g", "--scale", "none",
                 "--open", "0", "--min-size", "100"}),
            0)
      << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 400u);
  EXPECT_EQ(records.back().name, "tray_400");
  for (const auto& record : records)
    EXPECT_EQ(record.info[3], std::to_string(DiscPixels(seeds[0])));
  EXPECT_EQ(err_.str(), "");
}

// The suite's sample images, drawn at build time with the bounds of every
// leaf: each leaf is traced once, under its own name, inside its bounds.
TEST_F(TraceCommand, TheSampleImagesTraceEveryLeafInItsBounds) {
  const fs::path samples = SampleImages();
  std::ifstream list(samples / "families.txt");
  if (!list) GTEST_SKIP() << "the sample images are not drawn";
  struct Bounds {
    int left, top, right, bottom;
  };
  std::map<std::string, Bounds> leaves;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, family;
    Bounds b{};
    fields >> name >> family >> b.left >> b.top >> b.right >> b.bottom;
    leaves[name] = b;
  }
  ASSERT_EQ(Run({samples.string(), "-o", Output().string()}), 0) << err_.str();
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), leaves.size());
  for (const auto& record : records) {
    SCOPED_TRACE(record.name);
    ASSERT_EQ(leaves.count(record.name), 1u);
    const Bounds& b = leaves[record.name];
    const int sx = std::stoi(record.info[0]), sy = std::stoi(record.info[1]);
    EXPECT_TRUE(sx >= b.left && sx <= b.right);
    // The start is on the leaf's top row; its shaded edge may binarise a
    // row lower.
    EXPECT_TRUE(sy >= b.top && sy <= b.top + 3) << sy << " " << b.top;
    EXPECT_LE(std::stoi(record.info[3]), (b.right - b.left + 1) * (b.bottom - b.top + 1));
  }
}

// The chain is three codes over the limit of 9999. It is still written whole and the status is 0,
// so the message is only a warning.
TEST_F(TraceCommand, NamesOutlinesLongerThanTheReadersTake) {
  // A bar of 5000 x 3 pixels: 2 x 4999 + 2 x 2 = 10002 codes.
  const fs::path bar = images_ / "bar.png";
  Save(Picture(5010, 10, {}, {{4, 3, 5000, 3}}), bar);
  ASSERT_EQ(Run({bar.string(), "-o", Output().string(), "--channel", "g", "--threshold", "128",
                 "--scale", "none", "--open", "0", "--min-size", "20"}),
            0);
  const auto records = Records(Output());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].codes.size(), 10002u);
  EXPECT_NE(err_.str().find("bar.png: bar_1: the outline has more than 9999 codes"),
            std::string::npos)
      << err_.str();
}

TEST_F(TraceCommand, ContactSheetsGoIntoTheirFolderOnePerImage) {
  Save(Picture(90, 80, kPictureDiscs[0]), images_ / "a leaf.png");
  Save(Picture(90, 80, kPictureDiscs[1]), images_ / "b seed.tif", "TIFF");
  const fs::path sheets = folder_.path() / "Blätter" / "sheets";
  const std::vector<std::string> args = {
      images_.string(), "-o", Output().string(), "--channel",    "g",
      "--min-size",     "20", "--contact-sheet", sheets.string()};
  ASSERT_EQ(Run(args), 0) << err_.str();
  const std::string plain = ReadWholeFile(Output());
  for (const char* name : {"a leaf.png", "b seed.png"}) {
    const QImage sheet(QString::fromStdString((sheets / name).string()));
    // The image below the band of its note.
    EXPECT_EQ(sheet.width(), 90) << name;
    EXPECT_GT(sheet.height(), 80) << name;
  }
  EXPECT_NE(out_.str().find(", contact sheets in " + sheets.string()), std::string::npos);
  // The chain code file is the one written without sheets.
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--min-size", "20"}),
            0);
  EXPECT_EQ(ReadWholeFile(Output()), plain);

  // A file where the folder should be: nothing is written.
  fs::remove(Output());
  std::ofstream(folder_.path() / "taken") << "x";
  EXPECT_EQ(Run({images_.string(), "-o", Output().string(), "--contact-sheet",
                 (folder_.path() / "taken").string()}),
            1);
  EXPECT_NE(err_.str().find("cannot make the folder of the contact sheets"), std::string::npos);
  EXPECT_FALSE(fs::exists(Output()));
}

// An output that leads to an image, by a link or as a contact sheet in the
// images' folder, leaves the image as it was.
TEST_F(TraceCommand, NoOutputReplacesAnImage) {
  const fs::path image = images_ / "a leaf.png";
  Save(Picture(90, 80, kPictureDiscs[0]), image);
  const std::string photograph = ReadWholeFile(image);
  const fs::path link = folder_.path() / "link.chc";
  fs::create_symlink(image, link);
  const std::string kInput = ": an input file of the command; it is left as it is\n";
  for (const std::string& input : {image.string(), images_.string()}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(Run({input, "-o", link.string()}), 1);
    EXPECT_EQ(err_.str(), "tellix trace: " + link.string() + kInput);
  }
  EXPECT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--threshold", "128",
                 "--scale", "none", "--min-size", "20", "--contact-sheet", images_.string()}),
            1);
  EXPECT_EQ(err_.str(), "tellix trace: " + image.string() + ": cannot write the contact sheet " +
                            image.string() + kInput);
  EXPECT_EQ(ReadWholeFile(image), photograph);
}

// a.bmp and a.png of one folder: their records and contact sheets take
// the extension, so none overwrites or repeats the other's.
TEST_F(TraceCommand, TwoImagesOfOneStemGiveDistinctRecordsAndSheets) {
  Save(Picture(90, 80, kPictureDiscs[1]), images_ / "a.bmp", "BMP");
  Save(Picture(90, 80, kPictureDiscs[0]), images_ / "a.png");
  Save(Picture(90, 80, kPictureDiscs[1]), images_ / "b.png");
  const fs::path sheets = folder_.path() / "sheets";
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--scale", "none",
                 "--min-size", "20", "--contact-sheet", sheets.string()}),
            0)
      << err_.str();
  std::vector<std::string> names;
  for (const auto& record : Records(Output())) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a_bmp_1", "a_png_1", "a_png_2", "a_png_3", "b_1"}));
  for (const char* sheet : {"a_bmp.png", "a_png.png", "b.png"})
    EXPECT_TRUE(fs::exists(sheets / sheet)) << sheet;
  EXPECT_EQ(std::distance(fs::directory_iterator(sheets), fs::directory_iterator()), 3);
}

// The quality table has a row per image: how it was binarised, what was
// kept and dropped, the scale and the area per pixel its records carry.
TEST_F(TraceCommand, TheQualityTableDescribesEveryImage) {
  // A 20 x 20 scale square (2.25 square millimetres per pixel), two discs,
  // a speck and a disc cut by the left border.
  Save(Picture(120, 90, {{40, 60, 12}, {85, 60, 10}, {0, 30, 8}},
               {{50, 5, 20, 20}, {100, 10, 3, 3}}),
       images_ / "a.png");
  Save(Picture(120, 90, {{40, 50, 12}}), images_ / "b.png");
  std::ofstream(images_ / "c.png") << "no picture";
  const fs::path table = folder_.path() / "qc.csv";
  ASSERT_EQ(Run({images_.string(), "-o", Output().string(), "--channel", "g", "--min-size", "50",
                 "--qc", table.string()}),
            1);
  const std::string a = (images_ / "a.png").string(), b = (images_ / "b.png").string(),
                    c = (images_ / "c.png").string();
  const std::string csv = ReadWholeFile(table);
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
            "image,data_name,failure,threshold,objects_kept,dropped_too_small,at_border,scale,"
            "scale_pixels,area_per_pixel,warnings\r\n");
  EXPECT_NE(csv.find("\"" + a +
                     "\",\"a\",\"\",41,3,1,1,found,400,2.250000E+00,\"1 object reaches "
                     "the border and is traced without its outermost pixels\"\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\"" + b +
                     "\",\"b\",\"\",41,1,0,0,not found,,2.250000E+00,\"no scale "
                     "object: no object at an edge is a 30 x 30 rectangle\"\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\"" + c + "\",\"c\",\"Cannot load c.png: "), std::string::npos) << csv;
}

// A bitmap's header claiming more pixels than the file holds costs nothing:
// one beyond --max-pixels is refused unread, and one within it whose rows
// the file lacks is refused as cut short, not padded.
TEST_F(TraceCommand, ABitmapBeyondTheBoundOrCutShortIsRefusedUnread) {
  const fs::path bmp = images_ / "claim.bmp";
  Save(Picture(90, 80, kPictureDiscs[1]), bmp, "BMP");
  const std::string whole = ReadWholeFile(bmp);
  std::string claim = whole.substr(0, 54);
  for (const int at : {18, 22}) {  // width and height: 32768
    claim[at] = 0;
    claim[at + 1] = static_cast<char>(0x80);
  }
  const struct {
    std::string file;
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {claim,
       {},
       "32768 x 32768 pixels, more than the 268435456 --max-pixels lets in; "
       "--max-pixels 1073741824 traces it, if the memory holds it"},
      {claim,
       {"--max-pixels", "1073741824"},
       "the BMP file is cut short: its 32768 rows need 3221225526 bytes, it holds 54"},
      {whole.substr(0, whole.size() - 300),
       {},
       "the BMP file is cut short: its 80 rows need " + std::to_string(whole.size()) +
           " bytes, it holds " + std::to_string(whole.size() - 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteWholeFile(bmp, c.file);
    std::vector<std::string> args = {bmp.string(), "-o", Output().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err_.str(),
              "tellix trace: " + bmp.string() + ": Cannot load claim.bmp: " + c.message + "\n");
  }
}

TEST_F(TraceCommand, RefusesBadOptions) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"x.png"},
           {"-o", "out.chc"},
           {"x.png", "-o", "o.chc", "--channel", "red"},
           {"x.png", "-o", "o.chc", "--threshold", "256"},
           {"x.png", "-o", "o.chc", "--scale-size", "30"},
           {"x.png", "-o", "o.chc", "--scale-size", "30x1001"},
           {"x.png", "-o", "o.chc", "--scale-size", "3\xb2x30"},  // a byte above 127
           {"x.png", "-o", "o.chc", "--scale-size", "+30x30"},
           {"x.png", "-o", "o.chc", "--open", "11"},
           {"x.png", "-o", "o.chc", "--jobs", "0"},
       }) {
    EXPECT_EQ(Run(args), 2) << args.back();
    EXPECT_NE(err_.str().find("usage: tellix trace"), std::string::npos);
  }
}

}  // namespace
}  // namespace tellix
