// The memory route against the file route: for every kind of input and
// every setting a batch can choose, both must give the same records (byte
// for byte as the chain code file holds them), the same reports and the
// same contact-sheet pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "formats/files/private_folder.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"
#include "tracing/file_route.h"
#include "tracing/image_trace.h"
#include "tracing/memory_route.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

// A photograph as a camera over a light box gives one: light falling off
// toward one corner, noise, leaves of shaded edges, one with a hole, two
// touching, one cut by the left border and one by the bottom, a thin
// stalk, and specks. The channels differ, so the channel choice matters.
QImage UnevenPhotograph(int width, int height, unsigned seed) {
  QImage image(width, height, QImage::Format_RGB888);
  unsigned state = seed;
  const auto noise = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 28) - 8;  // -8 ... 7
  };
  struct Leaf {
    double cx, cy, a, b, angle;
  };
  const Leaf leaves[] = {{0.25, 0.3, 0.12, 0.07, 0.4},  {0.6, 0.28, 0.1, 0.1, 0},
                         {0.71, 0.35, 0.06, 0.05, 0},   {0.02, 0.7, 0.1, 0.07, 1.2},
                         {0.45, 0.97, 0.11, 0.08, 0.3}, {0.8, 0.75, 0.11, 0.04, 2.2}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
      double cover = 0;
      for (const Leaf& leaf : leaves) {
        const double dx = u - leaf.cx, dy = (v - leaf.cy) * height / width;
        const double c = std::cos(leaf.angle), s = std::sin(leaf.angle);
        const double p = (c * dx + s * dy) / leaf.a, q = (-s * dx + c * dy) / leaf.b;
        cover = std::max(cover, std::clamp((1 - std::sqrt(p * p + q * q)) * 12, 0.0, 1.0));
      }
      // A hole in the first leaf, a stalk from the last, specks on a grid.
      if (std::hypot(u - 0.25, (v - 0.3) * height / width) < 0.02) cover = 0;
      if (std::abs(v - 0.75) < 1.5 / height && u > 0.88 && u < 0.97) cover = 1;
      if (x % 37 == 5 && y % 29 == 7) cover = 1;
      const int light = static_cast<int>(225 - 60 * (u + v) / 2);
      const int level = static_cast<int>(light + (45 - light) * cover) + noise();
      const auto at = [&](int offset) { return std::clamp(level + offset, 0, 255); };
      // Blue as a camera with another gamma would give it.
      image.setPixel(x, y, qRgb(at(20), at(0), std::clamp(level * level / 255 - 10, 0, 255)));
    }
  return image;
}

// Three rows of small blocks: more objects than the object table holds.
QImage ManyObjects() {
  std::vector<Block> blocks;
  for (int y = 4; y + 3 < 150; y += 6)
    for (int x = 4; x + 3 < 100; x += 6) blocks.push_back({x, y, 3, 3});
  return Picture(100, 150, {}, blocks);
}

struct Case {
  const char* name;
  std::function<std::string(const fs::path& folder)> image;  // writes the image, returns its path
  std::function<void(TraceSettings&)> settings;
  // Qt leaves the missing rows of a short bitmap as they come, so its
  // pictures are not compared.
  bool wholeFile = true;
};

std::function<std::string(const fs::path&)> Written(const std::function<QImage()>& picture,
                                                    const char* name, const char* format,
                                                    int quality = -1) {
  return [=](const fs::path& folder) { return Save(picture(), folder / name, format, quality); };
}

const auto kPhotograph = [] { return UnevenPhotograph(240, 180, 7); };
const auto kKeep = [](TraceSettings&) {};

// A 24-bit bitmap with its last rows missing: both routes read them as 255.
std::string ShortBitmap(const fs::path& folder) {
  const std::string path = Save(kPhotograph(), folder / "short.bmp", "BMP");
  std::string bytes = ReadWholeFile(path);
  bytes.resize(bytes.size() - 20 * 720);
  WriteWholeFile(path, bytes);
  return path;
}

const Case kCases[] = {
    {"sample image", [](const fs::path&) { return (SampleImages() / "leaves_01.bmp").string(); },
     kKeep},
    {"photograph, defaults", Written(kPhotograph, "photo.bmp", "BMP"), kKeep},
    {"green channel", Written(kPhotograph, "photo.bmp", "BMP"), [](auto& s) { s.channel = 1; }},
    {"blue channel, no opening", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) {
       s.channel = 2;
       s.openings = 0;
     }},
    {"bright objects", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) { s.brightObjects = true; }},
    {"fixed threshold", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) { s.threshold = 150; }},
    {"threshold 0", Written(kPhotograph, "photo.bmp", "BMP"), [](auto& s) { s.threshold = 0; }},
    {"three openings, two closings", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) {
       s.openings = 3;
       s.closings = 2;
     }},
    {"closing only, small objects kept", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) {
       s.openings = 0;
       s.closings = 1;
       s.minSize = 0;
     }},
    {"scale last, scan x, scale size", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) {
       s.scale = ScalePlace::Last;
       s.scanDirection = 1;
       s.scaleSizeX = 25;
       s.scaleSizeY = 12;
     }},
    {"no scale, minimum size 40", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) {
       s.scale = ScalePlace::None;
       s.minSize = 40;
     }},
    {"touching objects apart", Written(kPhotograph, "photo.bmp", "BMP"),
     [](auto& s) { s.separate = true; }},
    {"PNG", Written(kPhotograph, "photo.png", "PNG"), kKeep},
    {"JPEG", Written(kPhotograph, "photo.jpg", "JPEG", 85), kKeep},
    {"8-bit bitmap",
     Written([] { return kPhotograph().convertToFormat(QImage::Format_Indexed8); }, "photo.bmp",
             "BMP"),
     kKeep},
    {"PNG with transparency",
     Written(
         [] {
           QImage image = kPhotograph().convertToFormat(QImage::Format_ARGB32);
           for (int y = 0; y < 40; ++y)
             for (int x = 0; x < 240; ++x) image.setPixel(x, y, image.pixel(x, y) & 0x80ffffff);
           return image;
         },
         "alpha.png", "PNG"),
     kKeep},
    {"bitmap with rows missing", ShortBitmap, kKeep, false},
    {"one grey level (fallback threshold)",
     Written([] { return Picture(60, 40, {}); }, "flat.bmp", "BMP"), kKeep},
    {"full object table", Written(ManyObjects, "many.png", "PNG"),
     [](auto& s) {
       s.channel = 1;
       s.threshold = 128;
       s.minSize = 4;
       s.openings = 0;
     }},
    {"isolated pixel (tracing fails)",
     Written(
         [] {
           return Picture(20, 20, {}, {{9, 9, 1, 1}});
         },
         "speck.png", "PNG"),
     [](auto& s) {
       s.channel = 1;
       s.minSize = 0;
       s.openings = 0;
       s.threshold = 128;
     }},
    {"JPEG cut in half",
     [](const fs::path& folder) {
       const std::string path = Save(kPhotograph(), folder / "cut.jpg", "JPEG");
       const std::string bytes = ReadWholeFile(path);
       WriteWholeFile(path, bytes.substr(0, bytes.size() / 2));
       return path;
     },
     kKeep},
    {"not an image",
     [](const fs::path& folder) {
       const fs::path path = folder / "notes.png";
       WriteWholeFile(path, "not a picture");
       return path.string();
     },
     kKeep},
};

std::string ChainFileBytes(const ImageTrace& trace) {
  std::ostringstream text;
  for (const ChainRecord& record : trace.records) AppendChainRecord(text, record);
  return text.str();
}

TEST(TraceRoutes, WriteTheSameRecordsReportsAndPictures) {
  PrivateFolder folder("tellix_trace_routes_test_");
  ASSERT_TRUE(folder.ok());
  FileRoute files;
  MemoryRoute memory;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string image = c.image(folder.path());
    TraceSettings settings;
    c.settings(settings);
    TracePictures filePictures, memoryPictures;
    const ImageTrace expected = TraceImage(files, image, settings, &filePictures);
    const ImageTrace traced = TraceImage(memory, image, settings, &memoryPictures);
    EXPECT_EQ(traced.failure, expected.failure);
    const std::string bytes = ChainFileBytes(expected);
    if (expected.moreObjectsFound) {
      // The object table holds back the file route only: the memory route
      // writes the same records first, then the others.
      EXPECT_FALSE(traced.moreObjectsFound);
      EXPECT_GT(traced.records.size(), expected.records.size());
      EXPECT_EQ(ChainFileBytes(traced).substr(0, bytes.size()), bytes);
    } else {
      EXPECT_EQ(ChainFileBytes(traced), bytes);
      EXPECT_FALSE(traced.moreObjectsFound);
    }
    EXPECT_EQ(traced.threshold, expected.threshold);
    EXPECT_EQ(traced.fallbackThreshold, expected.fallbackThreshold);
    EXPECT_EQ(traced.scaleFound, expected.scaleFound);
    EXPECT_EQ(traced.partlyTraced, expected.partlyTraced);
    EXPECT_EQ(traced.tooLong, expected.tooLong);
    EXPECT_EQ(traced.scale.codes, expected.scale.codes);
    if (c.wholeFile) {
      EXPECT_TRUE(memoryPictures.loaded == filePictures.loaded);
    }
    EXPECT_TRUE(memoryPictures.filtered == filePictures.filtered);
  }
}

// The cases reach what they are there for, so the comparison above means
// something.
TEST(TraceRoutes, TheCasesCoverWhatTheyName) {
  PrivateFolder folder("tellix_trace_routes_cases_");
  ASSERT_TRUE(folder.ok());
  MemoryRoute memory;
  const auto trace = [&](const char* name) {
    for (const Case& c : kCases)
      if (std::string(c.name) == name) {
        TraceSettings settings;
        c.settings(settings);
        return TraceImage(memory, c.image(folder.path()), settings);
      }
    ADD_FAILURE() << name;
    return ImageTrace{};
  };
  // No square among its leaves: every leaf is kept.
  EXPECT_EQ(trace("photograph, defaults").records.size(), 5u);
  EXPECT_TRUE(trace("one grey level (fallback threshold)").fallbackThreshold);
  // 16 x 24 blocks, the first of them the scale.
  EXPECT_EQ(trace("full object table").records.size(), 383u);
  EXPECT_EQ(trace("isolated pixel (tracing fails)").failure, "Cannot get chain code");
  EXPECT_NE(trace("not an image").failure, "");
  EXPECT_EQ(
      trace("JPEG cut in half").failure,
      "Cannot load cut.jpg: the JPEG file is cut short: it ends before its end-of-image marker");
  EXPECT_NE(ChainFileBytes(trace("photograph, defaults")),
            ChainFileBytes(trace("blue channel, no opening")));
  // Its two touching leaves come apart.
  EXPECT_EQ(trace("touching objects apart").records.size(), 6u);
}

}  // namespace
}  // namespace tellix
