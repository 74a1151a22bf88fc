/*
 * Tests the walk from codes to points, then ChainViewer's reading of whole texts. Those texts are
 * built with ChainText and read record by record through Records, so the tests also check where
 * the reader stands after a shown or refused record.
 */
#include "viewers/chain_viewer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "viewers/chain_points.h"
#include "viewers/viewer_test_files.h"

namespace tellix {
namespace {

using viewer_test_files::ChainText;
using Records = viewer_test_files::RecordsOf<ChainViewer>;
using Outcome = ViewerRecord::Outcome;

// Builds a chain of `count` codes, all 0, for the tests where only the length matters.
std::vector<std::int16_t> Codes(int count) {
  return std::vector<std::int16_t>(static_cast<std::size_t>(count), 0);
}

TEST(ChainToPoints, GivesThePositionAfterEachStep) {
  // A unit square walked right, up, left and down, so the last point is back at the start.
  const std::int16_t square[] = {0, 2, 4, 6};
  const std::vector<OutlinePoint> points = ChainToPoints(square);
  ASSERT_EQ(points.size(), 4u);
  const double expected[][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i].x, expected[i][0]) << i;
    EXPECT_EQ(points[i].y, expected[i][1]) << i;
  }
  // A value outside 0 ... 7 steps as the formulas say: 8 like 7.
  const std::int16_t eight[] = {8};
  EXPECT_EQ(ChainToPoints(eight)[0].x, 1);
  EXPECT_EQ(ChainToPoints(eight)[0].y, -1);
}

// Compares the texts by content, not by pointer, as both sides hold C strings.
void ExpectMessage(const ViewerRecord& record, const ViewerMessage& expected) {
  EXPECT_STREQ(record.message.text, expected.text);
  EXPECT_STREQ(record.message.caption, expected.caption);
  EXPECT_EQ(record.message.errorIcon, expected.errorIcon);
}

TEST(ChainViewer, ShowsEachRecordThenEndOfData) {
  // The middle record has exactly kMaxChainCodes codes, the longest chain accepted; one more is
  // refused in the next test.
  Records records(ChainText("leaf_A_1", {0, 2, 4, 6}) +
                  ChainText("leaf_A_2", Codes(kMaxChainCodes)) + ChainText("empty", {}));
  ViewerRecord record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Shown);
  EXPECT_EQ(record.name, "leaf_A_1");
  EXPECT_EQ(record.points.size(), 4u);
  record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Shown);
  EXPECT_EQ(record.points.size(), static_cast<std::size_t>(kMaxChainCodes));
  // A chain with no code is shown with no point (the plot shows its centre).
  record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Shown);
  EXPECT_EQ(record.name, "empty");
  EXPECT_TRUE(record.points.empty());
  record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::NotRead);
  ExpectMessage(record, {"End of data!", "Message", false});
}

TEST(ChainViewer, RefusesADamagedRecordWithItsMessageThenEndOfData) {
  // Keeping 7 characters leaves "b 10 20", so the information tokens are incomplete. Keeping 30
  // leaves the codes 0, 2 and 4 but no closing -1.
  const std::string whole = ChainText("b", {0, 2, 4, 6});  // "b 10 20 0.000000E+00 55 0 2 4 6 -1"
  const struct {
    const char* damage;
    std::string text;
    ViewerMessage message;
  } cases[] = {
      {"cut among the information tokens",
       whole.substr(0, 7),
       {"Cannot find size and starting-point data!", "Data Format Error", false}},
      {"cut inside the chain",
       whole.substr(0, 30),
       {"Cannot find the terminal of chain-code!", "Data Format Error", false}},
      {"a 10,000th code as the last record",
       ChainText("b", Codes(kMaxChainCodes + 1)),
       {"ChainCode is too long!", "Memory Error", true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // An undamaged record comes first, to show that the damage affects only its own record. The
    // name "b" still has to be reported, as it is read before the damage.
    Records records(ChainText("a", {0, 2, 4, 6}) + c.text);
    EXPECT_EQ(records.Read().outcome, Outcome::Shown);
    ViewerRecord record = records.Read();
    EXPECT_EQ(record.outcome, Outcome::Refused);
    EXPECT_EQ(record.name, "b");
    ExpectMessage(record, c.message);
    // The damaged record is last, so the next read must find the end and not the rest of the
    // broken record.
    record = records.Read();
    EXPECT_EQ(record.outcome, Outcome::NotRead);
    ExpectMessage(record, {"End of data!", "Message", false});
  }
}

TEST(ChainViewer, AfterATooLongChainTheNextRecordFollows) {
  // Five codes over the limit: the refusal has to skip all the remaining codes and the terminator,
  // or they would be taken for the start of "next".
  Records records(ChainText("long", Codes(kMaxChainCodes + 5)) + ChainText("next", {0, 2, 4, 6}));
  EXPECT_EQ(records.Read().outcome, Outcome::Refused);
  const ViewerRecord record = records.Read();
  EXPECT_EQ(record.outcome, Outcome::Shown);
  EXPECT_EQ(record.name, "next");
  EXPECT_EQ(record.points.size(), 4u);
}

}  // namespace
}  // namespace tellix
