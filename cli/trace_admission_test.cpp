// tellix trace under a small memory budget: the images traced at once fit
// it by their estimates, an image beyond it is traced alone, and the output
// is that of one job.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "cli/trace_command.h"
#include "formats/files/private_folder.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"
#include "tracing/trace_memory.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using namespace test_pictures;

struct Image {
  const char* name;
  int width, height;
};

// With --memory 1 (1 MiB), the first two fit beside each other, the third
// only alone, the next ones one at a time, and the last three beside one
// another.
const Image kImages[] = {
    {"a.png", 200, 150}, {"b.bmp", 250, 200}, {"c.png", 600, 400}, {"d.bmp", 400, 300},
    {"e.png", 360, 300}, {"f.bmp", 360, 300}, {"g.png", 360, 300}, {"h.bmp", 360, 300},
    {"i.png", 360, 300}, {"j.bmp", 360, 300}, {"k.png", 100, 100}, {"l.png", 150, 100},
    {"m.bmp", 120, 90},
};
constexpr std::int64_t kBudget = std::int64_t{1} << 20;

TEST(TraceAdmission, ImagesRunAtOnceOnlyWithinTheBudgetAndWriteWhatOneJobWrites) {
  PrivateFolder folder("tellix_trace_admission_test_");
  ASSERT_TRUE(folder.ok());
  const fs::path images = folder.path() / "images";
  fs::create_directory(images);
  for (const auto& [name, width, height] : kImages) {
    const int radius = std::min(width, height) / 6;
    Save(Picture(width, height,
                 {{width / 4, height / 2, radius}, {width * 3 / 4, height / 2, radius}}),
         images / name);
  }
  const std::string output = (folder.path() / "out.chc").string();
  const auto trace = [&](std::vector<std::string> args, std::string& said,
                         const MemoryAdmission::Watch& watch) {
    args.insert(args.begin(), {images.string(), "-o", output, "--channel", "g", "--scale", "none"});
    std::ostringstream out, err;
    TraceCounts counts;
    EXPECT_EQ(RunTrace(args, out, err, counts, watch), 0) << err.str();
    said = out.str() + err.str();
    return ReadWholeFile(output);
  };

  std::string serialSaid, batchSaid;
  const std::string serial = trace({"--jobs", "1"}, serialSaid, {});
  ASSERT_EQ(serialSaid.rfind("tellix trace: 13 images, 26 objects written", 0), 0u) << serialSaid;

  std::vector<std::size_t> admitted;
  std::string fault;
  const auto watch = [&](std::size_t item, const std::vector<std::size_t>& running) {
    admitted.push_back(item);
    std::int64_t held = 0;
    for (const std::size_t each : running)
      held += std::int64_t{kImages[each].width} * kImages[each].height * kTracePeakBytesPerPixel;
    if (running.size() > 1 && held > kBudget)
      fault += kImages[item].name + std::string(" started beside others, ") + std::to_string(held) +
               " bytes; ";
  };
  EXPECT_EQ(trace({"--jobs", "4", "--memory", "1"}, batchSaid, watch), serial);
  EXPECT_EQ(batchSaid, serialSaid);
  EXPECT_EQ(fault, "");
  std::vector<std::size_t> all(std::size(kImages));
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(admitted, all);
}

}  // namespace
}  // namespace tellix
