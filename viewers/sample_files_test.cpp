// Both viewers over the bundled sample outlines: Stepplo over the chain code
// file, Orbisk over what `tellix efa` makes of it.
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>

#include "cli/efa_command.h"
#include "test_support/sample_paths.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "viewers/chain_viewer.h"
#include "viewers/nef_viewer.h"
#include "viewers/viewer_test_files.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

template <typename Viewer>
std::vector<ViewerRecord> AllRecords(const fs::path& path) {
  viewer_test_files::RecordsOf<Viewer> records(ReadWholeFile(path));
  std::vector<ViewerRecord> all;
  for (ViewerRecord record = records.Read(); record.outcome != ViewerRecord::Outcome::NotRead;
       record = records.Read())
    all.push_back(record);
  EXPECT_STREQ(records.Read().message.text, "End of data!");
  return all;
}

TEST(SampleFiles, BothViewersShowEveryOutline) {
  const fs::path chains = SampleChains();
  const TempFolder folder;
  const fs::path nef = folder.Path("leaves.nef");
  std::ostringstream out, err;
  const std::string args[] = {chains.string(), "-o", nef.string()};
  ASSERT_EQ(RunEfa(args, out, err), 0) << err.str();

  const std::vector<ViewerRecord> chainRecords = AllRecords<ChainViewer>(chains);
  const std::vector<ViewerRecord> nefRecords = AllRecords<NefViewer>(nef);
  ASSERT_EQ(chainRecords.size(), 24u);
  ASSERT_EQ(nefRecords.size(), 24u);
  for (std::size_t i = 0; i < chainRecords.size(); ++i) {
    SCOPED_TRACE(chainRecords[i].name);
    EXPECT_EQ(chainRecords[i].outcome, ViewerRecord::Outcome::Shown);
    EXPECT_EQ(nefRecords[i].outcome, ViewerRecord::Outcome::Shown);
    EXPECT_EQ(nefRecords[i].name, chainRecords[i].name);
    EXPECT_EQ(nefRecords[i].points.size(), 360u);
    // The first-harmonic normalisation puts the outline's first point near
    // (1, 0): the end of the first ellipse's major axis, of length 1.
    EXPECT_NEAR(nefRecords[i].points[0].x, 1, 0.2);
  }
}

}  // namespace
}  // namespace tellix
