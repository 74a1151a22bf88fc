/*
 * Checks Orbisk's two steps apart from the window: summing harmonics into 360 points, and reading
 * records one after another from text held in memory. The reader tests build a file from a header
 * and records, then call Read until the data ends. They look at the outcome, the name and either
 * the points or the message.
 */
#include "viewers/nef_viewer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "formats/fourier_constants.h"
#include "viewers/nef_reconstruction.h"
#include "viewers/viewer_test_files.h"

namespace tellix {
namespace {

using viewer_test_files::NefHeaderText;
using viewer_test_files::NefText;
using Outcome = ViewerRecord::Outcome;
using Records = viewer_test_files::RecordsOf<NefViewer>;

TEST(ReconstructNef, SumsTheHarmonicsAtEachDegree) {
  // a1 = 1, d1 = 0.5: an ellipse with its major axis along x, from its
  // rightmost point counter-clockwise.
  const double ellipse[] = {1, 0, 0, 0.5};
  const std::vector<OutlinePoint> points = ReconstructNef(ellipse);
  ASSERT_EQ(points.size(), 360u);
  EXPECT_EQ(points[0].x, 1);
  EXPECT_EQ(points[0].y, 0);
  EXPECT_NEAR(points[90].x, 0, 1e-12);
  EXPECT_NEAR(points[90].y, 0.5, 1e-12);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // With x = cos t and y = 0.5 sin t, x * x + 4 * y * y is 1 at every point. The sign of y over
    // the first half turn then settles the direction.
    EXPECT_NEAR(points[i].x * points[i].x + 4 * points[i].y * points[i].y, 1, 1e-12) << i;
    if (i > 0 && i < 180) {
      EXPECT_GT(points[i].y, 0) << i;
    }
  }

  // The second harmonic turns twice as fast: at 45 degrees its sine is 1.
  const double second[] = {0, 0, 0, 0, 0, 0.25, 0, 0};
  EXPECT_NEAR(ReconstructNef(second)[45].x, 0.25, 1e-12);

  // The angle of harmonic n is n * turn * i / 360 to the last bit; taken as
  // n * (turn * i / 360) it differs already at n = 3, i = 9.
  const double third[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
  const std::vector<OutlinePoint> thirds = ReconstructNef(third);
  // Counted rather than checked point by point, so a failure gives one number instead of up to 720
  // lines.
  int differing = 0;
  for (int i = 0; i < 360; ++i)
    if (thirds[i].x != std::cos(3 * kFullTurn * i / 360) ||
        thirds[i].y != std::sin(3 * kFullTurn * i / 360))
      ++differing;
  EXPECT_EQ(differing, 0);

  for (const OutlinePoint& p : ReconstructNef({})) {
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
  }
}

TEST(NefViewer, TakesTheHarmonicsFromTheHeaderOr20) {
  const struct {
    const char* file;
    std::string header;
    int harmonics;
  } cases[] = {
      {"both headers", NefHeaderText(3), 3},
      {"no header", "", 20},
      {"#CONST without #HARMO", "#CONST 1 1 1 0\r\n", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each record holds exactly as many coefficients as the expected count. A wrong count would
    // run into r2 or leave numbers behind, and the second name would not match.
    Records records(c.header + NefText("r1", c.harmonics) + NefText("r2", c.harmonics));
    EXPECT_EQ(records.viewer().harmoCount(), c.harmonics);
    for (const char* name : {"r1", "r2"}) {
      const ViewerRecord record = records.Read();
      EXPECT_EQ(record.outcome, Outcome::Shown);
      EXPECT_EQ(record.name, name);
      ASSERT_EQ(record.points.size(), 360u);
      // At point 0 each cosine is 1 and each sine 0, so x is the plain sum of the record's a
      // coefficients.
      EXPECT_NEAR(record.points[0].x, 1.05, 1e-6);
    }
    EXPECT_EQ(records.Read().outcome, Outcome::NotRead);
  }
}

TEST(NefViewer, NoHarmonicGivesOnlyTheOrigin) {
  // With 0 harmonics a record is its name alone, so r2 is the next record and not a coefficient of
  // r1.
  Records records("#CONST 1 1 1 0\r\n#HARMO 0\r\nr1\r\nr2\r\n");
  const ViewerRecord record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Shown);
  EXPECT_EQ(record.name, "r1");
  ASSERT_EQ(record.points.size(), 360u);
  EXPECT_EQ(record.points[359].x, 0);
  EXPECT_EQ(records.Read().name, "r2");
}

// GCC says so by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TELLIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a compiler without __has_feature could not parse
// it within the #elif.
#define TELLIX_ADDRESS_SANITIZER 1
#endif
#endif

TEST(NefViewer, CoefficientsThatCannotBeReservedRefuseTheRecordUnread) {
#if defined(TELLIX_ADDRESS_SANITIZER)
  GTEST_SKIP() << "the address sanitizer's allocator aborts where new would throw";
#endif
  // A billion harmonics want 32 GB; meanwhile the address space is held to 4 GB.
  Records records("#HARMO 1000000000\r\nr1 1 0 0 0.5\r\n");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
  rlimit held = saved;
  // The soft limit may not exceed the hard one, so a lower hard limit wins over the 4 GB.
  held.rlim_cur = std::min<rlim_t>(saved.rlim_max, rlim_t{4} << 30);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &held), 0);
  const ViewerRecord record = records.Read();
  // Put back before the results are checked, so that the checks and later tests can allocate
  // freely.
  ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
  EXPECT_EQ(record.outcome, Outcome::NotRead);
  EXPECT_STREQ(record.message.text, "Memory Allocaiton Error");
  EXPECT_STREQ(record.message.caption, "Error");
  EXPECT_TRUE(record.message.errorIcon);
}

TEST(NefViewer, ARecordCutShortIsRefusedThenEndOfData) {
  const std::string second = NefText("r2", 4);
  // Losing its last 20 characters leaves r2 with its name but without all 16 coefficients.
  Records records(NefHeaderText(4) + NefText("r1", 4) + second.substr(0, second.size() - 20));
  EXPECT_EQ(records.Read().outcome, Outcome::Shown);
  ViewerRecord record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Refused);
  EXPECT_EQ(record.name, "r2");
  EXPECT_STREQ(record.message.text, "Cannot find all Fourier coefficients");
  EXPECT_STREQ(record.message.caption, "Data Format Error");
  EXPECT_FALSE(record.message.errorIcon);
  // The refused read used up what there was of r2, so nothing is left to be taken for another
  // record.
  record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::NotRead);
  EXPECT_STREQ(record.message.text, "End of data!");
  EXPECT_STREQ(record.message.caption, "Message");
}

}  // namespace
}  // namespace tellix
