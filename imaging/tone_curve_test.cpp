/*
 * Checks the tone table builder against hand-worked entries. One test takes curves that must yield
 * a table and compares chosen levels of it, the other takes requests that must yield none. Both
 * walk a local list of cases and name the current one in a trace, so a failure says which request
 * broke. The expected values also pin down rounding: fractions are dropped, and results outside 0
 * ... 255 are clamped.
 */
#include "imaging/tone_curve.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace tellix {
namespace {

// Every curve in one table: its start and width, and entries of the table it
// builds (level, value).
TEST(ToneCurve, EachCurveGivesItsEntries) {
  using Entries = std::vector<std::pair<int, int>>;
  // The entries are samples, chosen mostly on both sides of an edge. In the contrast case level 29
  // gives 29 * 10 / 30 = 9.67, so 9, and level 89 gives 10 + 59 * 190 / 60 = 196.8, so 196.
  const struct {
    const char* what;
    int curve, start, width;
    Entries entries;
  } kCases[] = {
      {"identity", kIdentityCurve, 0, 0, {{0, 0}, {77, 77}, {255, 255}}},
      {"half", kHalfCurve, 0, 0, {{77, 38}, {255, 127}}},
      {"window cut at the table's start", kWindowCurve, -10, 20, {{9, 255}, {10, 0}}},
      {"window with ends beyond 32 bits", kWindowCurve, INT_MAX, INT_MAX, {{255, 0}}},
      {"stripes of 3 from 2",
       kStripesCurve,
       2,
       3,
       {{0, 0}, {1, 0}, {2, 255}, {3, 255}, {4, 255}, {5, 0}, {6, 0}, {7, 255}}},
      {"stripes of width 0 are all 0", kStripesCurve, 1, 0, {{0, 0}, {128, 0}, {255, 0}}},
      {"steps held once above 255",
       kStepsCurve,
       100,
       4,
       {{3, 0}, {4, 100}, {8, 200}, {12, 255}, {255, 255}}},
      {"steps of a negative size clamped", kStepsCurve, -100, 4, {{4, 0}}},
      {"window stretch",
       kWindowStretchCurve,
       100,
       50,
       {{99, 0}, {100, 0}, {125, 127}, {149, 249}, {150, 0}}},  // 25 / 50 * 255 = 127.5
      {"contrast in three segments",                            // s = 30, n = 60: a = 10, b = 200
       kContrastCurve,
       30,
       60,
       {{0, 0}, {29, 9}, {30, 10}, {89, 196}, {90, 200}, {93, 201}, {255, 255}}},
      {"square root", kSquareRootCurve, 0, 0, {{0, 0}, {64, 127}, {255, 255}}},
      {"mirrored square root, its lower quarter 0",
       kMirroredSquareRootCurve,
       0,
       0,
       {{0, 0}, {1, 0}, {32, 0}, {63, 0}, {64, 0}, {65, 1}, {255, 255}}},
      {"negative", kNegativeCurve, 0, 0, {{0, 255}, {77, 178}, {255, 0}}},
      {"inverse window", kInverseWindowCurve, 100, 156, {{99, 255}, {100, 0}, {255, 0}}},
      {"inverse window over everything", kInverseWindowCurve, 0, 256, {{0, 0}, {255, 0}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto table = BuildToneTable(c.curve, c.start, c.width);
    // An empty optional must not be dereferenced below, so this check ends the whole test, leaving
    // later cases unrun.
    ASSERT_TRUE(table.has_value());
    for (const auto& [level, value] : c.entries) EXPECT_EQ((*table)[level], value) << level;
  }
}

// Stripes are refused here with neither start nor width positive; start 1 with width 0 is accepted
// above.
TEST(ToneCurve, RefusesWhatCannotFillATable) {
  const struct {
    const char* what;
    int curve, start, width;
  } kCases[] = {
      {"curve 11", 11, 0, 1},
      {"curve -1", -1, 0, 1},
      {"stripes of size 0", kStripesCurve, 0, 0},
      {"stripes of a negative size", kStripesCurve, -3, 0},
      {"steps of width 0", kStepsCurve, 10, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(BuildToneTable(c.curve, c.start, c.width).has_value());
  }
}

}  // namespace
}  // namespace tellix
