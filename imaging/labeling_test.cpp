/*
 * Checks LabelObjects against a slow reference labeling on random images, then against small drawn
 * images whose areas and start pixels can be counted by hand. Both the returned table and the
 * changed image matter, because the labeling clears the border and erases small objects in place.
 * The last test goes through the exported Labeling on a channel file, to cover the limited size of
 * its table.
 */
#include "imaging/labeling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "imaging/testing/test_images.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

// The labeling done the slow way it is defined by: provisional labels per
// run, then rounds of a forward and a backward pass over all ordered pairs
// of runs, connected pairs taking the smaller label, until a round changes
// nothing.
std::vector<LabeledObject> LabelByRounds(GrayImage& image, std::int32_t minSize, ScanRule rule) {
  const int w = image.width();
  const int h = image.height();
  // The border is cleared here too, since the caller compares the images as well as the tables.
  for (int x = 0; x < w; ++x) image.at(x, 0) = image.at(x, h - 1) = 0;
  for (int y = 0; y < h; ++y) image.at(0, y) = image.at(w - 1, y) = 0;

  struct Stretch {
    int first, last, row, label;
  };
  std::vector<Stretch> runs;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (image.at(x, y) && (x == 0 || !image.at(x - 1, y))) {
        int e = x;
        while (e + 1 < w && image.at(e + 1, y)) ++e;
        // Labels count up from 1 in scan order, so the smallest label of an object belongs to the
        // run that is met first.
        runs.push_back({x, e, y, static_cast<int>(runs.size()) + 1});
      }
  const auto connected = [](const Stretch& a, const Stretch& b) {
    // Widening one run by a pixel on both sides makes corners count as contact. A run 1..1 above a
    // run 2..2 is joined, as 2 <= 1 + 1; a run 1..2 above 4..5 is not, as 4 > 2 + 1.
    const auto below = [](const Stretch& r1, const Stretch& r0) {
      return r1.row == r0.row + 1 && r1.first <= r0.last + 1 && r1.last >= r0.first - 1;
    };
    return below(a, b) || below(b, a);
  };
  const int n = static_cast<int>(runs.size());
  const auto visit = [&](int i, int j, bool& changed) {
    if (!connected(runs[i], runs[j])) return;
    const int m = std::min(runs[i].label, runs[j].label);
    // This has to be asked before the labels are overwritten, or no change would ever be seen and
    // the rounds would stop after the first.
    if (runs[i].label != m || runs[j].label != m) changed = true;
    runs[i].label = runs[j].label = m;
  };
  // Labels only ever get smaller and stay at least 1, so the rounds come to an end.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) visit(i, j, changed);
    for (int i = n - 1; i >= 0; --i)
      for (int j = n - 1; j >= 0; --j) visit(i, j, changed);
  }

  // The set sorts the labels that are left, and their rank becomes the object's index. As each is
  // the label of its object's first run, the rank order is the order of first pixels in the scan.
  std::set<int> labels;
  for (const auto& r : runs) labels.insert(r.label);
  std::vector<int> ordered(labels.begin(), labels.end());
  std::vector<std::int64_t> area(ordered.size(), 0);
  // The starts begin just outside the image, so the first run of an object always replaces them.
  std::vector<int> sx(ordered.size(), w);
  std::vector<int> sy(ordered.size(), h);
  for (auto& r : runs) {
    const auto k = std::lower_bound(ordered.begin(), ordered.end(), r.label) - ordered.begin();
    r.label = static_cast<int>(k);
    area[k] += r.last - r.first + 1;
    // The comparison is strict, so among runs equally high or equally far left the one met first
    // in the scan supplies the start.
    if (rule == ScanRule::TopRow ? r.row < sy[k] : r.first < sx[k]) {
      sx[k] = r.first;
      sy[k] = r.row;
    }
  }
  for (const auto& r : runs)
    if (area[r.label] <= minSize)
      for (int x = r.first; x <= r.last; ++x) image.at(x, r.row) = 0;
  std::vector<LabeledObject> kept;
  for (std::size_t k = 0; k < ordered.size(); ++k)
    if (area[k] > minSize) kept.push_back({static_cast<std::int32_t>(area[k]), sx[k], sy[k]});
  return kept;
}

TEST(LabelObjects, GivesTheTableAndImageOfTheLabelingRounds) {
  // The fixed seed gives the same images in every run. Sides go down to 1, where clearing the
  // border leaves nothing, and a minimum size of -1 must keep every object just as 0 does.
  std::mt19937 random(4);
  std::uniform_int_distribution<int> side(1, 28);
  std::uniform_real_distribution<double> share(0.1, 0.7);
  std::uniform_int_distribution<int> minSize(-1, 6);
  for (int round = 0; round < 600; ++round) {
    const GrayImage image = RandomImage(random, side(random), side(random), share(random));
    const std::int32_t min = minSize(random);
    for (const ScanRule rule : {ScanRule::TopRow, ScanRule::LeftColumn}) {
      GrayImage fast = image;
      GrayImage slow = image;
      const auto objects = LabelObjects(fast, min, rule);
      ASSERT_EQ(objects, LabelByRounds(slow, min, rule)) << "round " << round;
      ASSERT_EQ(fast, slow) << "round " << round;
    }
  }
}

LabeledObject Only(const std::vector<std::string>& rows, std::int32_t minSize = 0,
                   ScanRule rule = ScanRule::TopRow) {
  GrayImage image = Drawn(rows);
  const auto objects = LabelObjects(image, minSize, rule);
  // This expectation does not stop the test, so an empty result needs its own way out below
  // instead of an access to objects[0].
  EXPECT_EQ(objects.size(), 1u);
  return objects.empty() ? LabeledObject{} : objects[0];
}

TEST(LabelObjects, JoinsCornersButNotADiagonalGap) {
  EXPECT_EQ(Only({".....",  //
                  ".#...",  //
                  "..#..",  //
                  "....."}),
            (LabeledObject{2, 1, 1}));
  // Column 3 is empty in both rows, so the runs 1..2 and 4..5 do not touch even at a corner.
  GrayImage gap = Drawn({"........",  //
                         ".##.....",  //
                         "....##..",  //
                         "........"});
  EXPECT_EQ(LabelObjects(gap, 0, ScanRule::TopRow),
            (std::vector<LabeledObject>{{2, 1, 1}, {2, 4, 2}}));
}

TEST(LabelObjects, NumbersByFirstPixelInTheScanNotBySize) {
  GrayImage image = Drawn({"..........",  //
                           "......#...",  //
                           ".####.....",  //
                           ".####.....",  //
                           ".####.##..",  //
                           ".......#..",  //
                           ".........."});
  // The single pixel comes first because its row is scanned first; the block of 4 * 3 = 12 pixels
  // follows, though it is larger and further left.
  EXPECT_EQ(LabelObjects(image, 0, ScanRule::TopRow),
            (std::vector<LabeledObject>{{1, 6, 1}, {12, 1, 2}, {3, 6, 4}}));
}

TEST(LabelObjects, StartsAtTheTopRowOrTheLeftColumn) {
  const std::vector<std::string> hook = {".......",  //
                                         "....##.",  //
                                         "....#..",  //
                                         ".####..",  //
                                         ".#.....",  //
                                         "......."};
  // The area is 2 + 1 + 4 + 1 = 8 under both rules; only the start differs. Column 1 is reached in
  // rows 3 and 4, and the left-column rule takes the upper one.
  EXPECT_EQ(Only(hook, 0, ScanRule::TopRow), (LabeledObject{8, 4, 1}));
  EXPECT_EQ(Only(hook, 0, ScanRule::LeftColumn), (LabeledObject{8, 1, 3}));
}

TEST(LabelObjects, KeepsOnlyObjectsLargerThanTheMinimumSize) {
  const std::vector<std::string> rows = {"........",  //
                                         ".###..#.",  //
                                         ".#......",  //
                                         "........"};
  // The larger object has 4 pixels: a minimum of 3 keeps it and a minimum of 4 removes it, since
  // an object must exceed the minimum to stay.
  for (const auto& [minSize, kept] : std::vector<std::pair<int, std::vector<LabeledObject>>>{
           {0, {{4, 1, 1}, {1, 6, 1}}}, {1, {{4, 1, 1}}}, {3, {{4, 1, 1}}}, {4, {}}}) {
    SCOPED_TRACE(minSize);
    GrayImage image = Drawn(rows);
    EXPECT_EQ(LabelObjects(image, minSize, ScanRule::TopRow), kept);
    int left = 0;
    // The pixels left in the image must add up to the areas in the table, which shows that dropped
    // objects were also erased.
    for (auto v : image.pixels()) left += v != 0;
    int expected = 0;
    for (const auto& o : kept) expected += o.area;
    EXPECT_EQ(left, expected);
  }
}

TEST(LabelObjects, ClearsTheBorderBeforeMeasuring) {
  GrayImage image = Drawn({"####.",  //
                           "####.",  //
                           "####.",  //
                           "....."});
  // The 4 x 3 block loses row 0 and column 0, which leaves 3 * 2 = 6 pixels starting at (1, 1).
  EXPECT_EQ(LabelObjects(image, 0, ScanRule::TopRow), (std::vector<LabeledObject>{{6, 1, 1}}));
  EXPECT_EQ(Drawing(image), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
}

TEST(Labeling, FillsTheTableWithTheFirst256ObjectsAndKeepsAllInTheImage) {
  // 300 blocks of 2 x 2 in rows of 20, each object larger than the minimum 3.
  GrayImage image(62, 47);
  // A pitch of 3 leaves one empty pixel between blocks. The last block ends at (59, 44), inside
  // the border of the 62 x 47 image, so clearing the border removes nothing.
  for (int k = 0; k < 300; ++k)
    for (int d = 0; d < 4; ++d) image.at(1 + 3 * (k % 20) + d % 2, 1 + 3 * (k / 20) + d / 2) = 255;
  TempFolder folder;
  const std::string base = folder.Path("work");
  ASSERT_EQ(WriteChannelFile(base + ".r", image), ImageStatus::Ok);
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  // The table is filled with -7 beforehand, so the zero area expected in entry 256 can only come
  // from Labeling itself.
  std::fill(std::begin(table), std::end(table), ObjectRecord{-7, -7, -7});
  ASSERT_EQ(Labeling(base.c_str(), 0, table, 3, 0), 0);
  EXPECT_EQ(table[0].Area, 4);
  // Block 255 is in column 15 of row 12, so it starts at (46, 37).
  EXPECT_EQ(table[255].SX, 1 + 3 * (255 % 20));
  EXPECT_EQ(table[255].SY, 1 + 3 * (255 / 20));
  EXPECT_EQ(table[256].Area, 0);
  GrayImage labeled;
  ASSERT_EQ(ReadChannelFile(base + ".r", labeled), ImageStatus::Ok);
  // The 44 blocks that found no place in the table must still be in the image.
  EXPECT_EQ(labeled, image);
}

}  // namespace
}  // namespace tellix
