// tellix efa on outlines given as coordinates: the polygons of the sample
// chains, written as a CSV table, a tpsDig file and ImageJ XY files, give
// the coefficients the chains give; polygons that are no outline are named.
#include "cli/efa_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "converter/object_normalization.h"
#include "formats/chain_record.h"
#include "formats/chain_step.h"
#include "formats/nef_record.h"
#include "formats/polygon_check.h"
#include "formats/textio/number_parse.h"
#include "formats/textio/text_reader.h"
#include "test_support/command_test.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Gives the first `count` records of the sample file, or fewer if it ends or a record cannot be
// read. The size is tested before the read, so no record is read beyond those asked for.
std::vector<ChainRecord> SampleRecords(std::size_t count) {
  std::ifstream in(SampleChains(), std::ios::binary);
  TextReader reader(in);
  std::vector<ChainRecord> records;
  ChainRecord record;
  while (records.size() < count && ReadChainRecord(reader, record) == ChainReadResult::RecordRead)
    records.push_back(record);
  return records;
}

// The chain's corners in image coordinates: x from the left, the row from
// the top, starting at its start pixel.
std::vector<std::pair<int, int>> ImagePoints(const ChainRecord& record) {
  // The first two information tokens are the start pixel. A step's dy points up while rows count
  // down, hence the minus below: from row 10, a dy of 1 leads to row 9. The result has one point
  // more than the record has codes.
  int x = ParseAtol(record.info[0]), row = ParseAtol(record.info[1]);
  std::vector<std::pair<int, int>> points = {{x, row}};
  for (const std::int16_t code : record.codes) {
    const ChainStepVector step = ChainStep(code);
    x += step.dx;
    row -= step.dy;
    points.push_back({x, row});  // the last is the start again
  }
  return points;
}

// The names, then the numbers, of a NEF file's records.
std::pair<std::vector<std::string>, std::vector<double>> NefRecords(const fs::path& path) {
  // The numbers of all records lie in one flat list: with 20 harmonics, record k (from 0) starts
  // at 80 * k. A file without a readable header or a number of harmonics gives two empty lists,
  // which the size check of the caller catches.
  std::istringstream in(ReadWholeFile(path));
  TextReader reader(in);
  std::pair<std::vector<std::string>, std::vector<double>> records;
  const Result<NefHeader> header = ReadNefHeader(reader);
  NefRecord record;
  if (!header || !header->harmonics) return records;
  while (IsRecord(ReadNefRecord(reader, *header->harmonics, NefNumberRule::ScanLf, record))) {
    records.first.push_back(record.name);
    records.second.insert(records.second.end(), record.values.begin(), record.values.end());
  }
  return records;
}

class EfaOutlines : public CommandTest {
 protected:
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunEfa, args); }
};

// Compares the two conversions directly, without files, so the tolerance can be near rounding
// error and not that of printed digits.
TEST(ConvertOutline, AChainsPolygonHasTheChainsCoefficients) {
  for (const NormMethod method : {NormMethod::FirstHarmonic, NormMethod::LongestRadius})
    for (const ChainRecord& record : SampleRecords(6)) {
      SCOPED_TRACE(record.name);
      std::vector<PolygonPoint> polygon;
      // Negating the row turns y upwards, as the chain steps count it. Adding 0.0 makes doubles of
      // the ints, which braces would otherwise refuse as a narrowing conversion.
      for (const auto& [x, row] : ImagePoints(record)) polygon.push_back({x + 0.0, -row + 0.0});
      PolygonOutline outline{record.name, polygon, "line 1"};
      // More than a check: it takes away the last point when that repeats the first, as it does in
      // the points from ImagePoints. ConvertOutline below then gets the corners without the
      // repeat.
      ASSERT_TRUE(CheckPolygon(outline).ok());
      HarmonicTable chain(30), corners(30);
      ASSERT_EQ(ConvertObject(record.codes, method, true, chain), NormalizeStatus::Done);
      ASSERT_EQ(ConvertOutline(outline.points, method, true, corners), NormalizeStatus::Done);
      // A HarmonicTable is indexed from 1, as harmonics are numbered.
      for (int n = 1; n <= 30; ++n) {
        EXPECT_NEAR(corners[n].a, chain[n].a, 1e-12);
        EXPECT_NEAR(corners[n].b, chain[n].b, 1e-12);
        EXPECT_NEAR(corners[n].c, chain[n].c, 1e-12);
        EXPECT_NEAR(corners[n].d, chain[n].d, 1e-12);
      }
    }
}

TEST_F(EfaOutlines, CsvTpsAndImageJFilesGiveTheChainsNefFile) {
  const auto records = SampleRecords(4);
  const fs::path chains = folder_.Path("leaves.chc");
  {
    // The inner block closes the file, so that its records are on disk before a run reads them.
    std::ofstream out(chains, std::ios::binary);
    for (const ChainRecord& record : records) AppendChainRecord(out, record);
  }
  // The CSV with y up, the tpsDig file with y up in half units and SCALE=2,
  // the ImageJ files with y down, as each tool writes them.
  std::ofstream csv(folder_.Path("Blätter.csv"), std::ios::binary);
  std::ofstream tps(folder_.Path("leaves.tps"), std::ios::binary);
  csv << "name,x,y\r\n";
  std::vector<std::string> imagej;
  for (const ChainRecord& record : records) {
    const auto points = ImagePoints(record);
    // No landmarks, so the points have to come from the outline. POINTS= counts the closing point
    // too, which the reader must accept as a repeat of the first.
    tps << "LM=0\r\nOUTLINES=1\r\nPOINTS=" << points.size() << "\r\n";
    // An ImageJ file holds no name, so the outline is named by its file; the record's name here is
    // what makes the names agree below.
    const fs::path xy = folder_.Path(record.name + ".txt");
    imagej.push_back(xy.string());
    std::ofstream ij(xy, std::ios::binary);
    ij << " \tX\tY\r\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto [x, row] = points[i];
      // 1000 - row turns y up and also moves the outline. The move must not matter, since the
      // coefficients of harmonics 1 and up do not depend on position.
      csv << "\"" << record.name << "\"," << x << "," << 1000 - row << "\r\n";
      // Half units that SCALE=2 brings back: x = 7 is written as 3.5.
      tps << x / 2.0 << " " << (1000 - row) / 2.0 << "\r\n";
      ij << i + 1 << "\t" << x << "\t" << row << "\r\n";
    }
    // SCALE= comes after the points, so it must be applied to points already read. The name is
    // expected back without ".jpg".
    tps << "IMAGE=" << record.name << ".jpg\r\nSCALE=2\r\n";
  }
  // Closing writes out what is still buffered; the runs below open these files while the streams
  // are still in scope.
  csv.close();
  tps.close();

  for (const char* method : {"first", "radius"}) {
    SCOPED_TRACE(method);
    const fs::path expected = folder_.Path("chains.nef");
    // The chain file converted by the same method is the reference for the three coordinate
    // formats.
    ASSERT_EQ(Run({chains.string(), "-o", expected.string(), "--method", method}), 0) << err_.str();
    const auto [names, want] = NefRecords(expected);
    // Four records of 20 harmonics with four coefficients. The check also ensures that the sample
    // file gave all four records.
    ASSERT_EQ(want.size(), 4u * 80);
    // The CSV and the tpsDig file hold all four outlines, while the ImageJ list is four arguments
    // for one run, whose order sets the order of the records. The "ä" tries a file name outside
    // ASCII.
    std::vector<std::vector<std::string>> inputs = {
        {folder_.Path("Blätter.csv").string()}, {folder_.Path("leaves.tps").string()}, imagej};
    for (const auto& input : inputs) {
      SCOPED_TRACE(input.front());
      const fs::path nef = folder_.Path("outlines.nef");
      std::vector<std::string> args = input;
      for (const std::string& arg :
           {std::string("-o"), nef.string(), std::string("--method"), std::string(method)})
        args.push_back(arg);
      ASSERT_EQ(Run(args), 0) << err_.str();
      // The same header; the numbers as printed, but for the last digit, and
      // those that are zero but for rounding.
      const auto header = [](const std::string& text) {
        // Cuts the text at the end of the #HARMO line, so the comparison covers the constants and
        // the number of harmonics and leaves the records out.
        return text.substr(0, text.find("\r\n", text.find("#HARMO")));
      };
      const std::string got = ReadWholeFile(nef);
      EXPECT_EQ(header(got), header(ReadWholeFile(expected)));
      const auto [gotNames, values] = NefRecords(nef);
      EXPECT_EQ(gotNames, names);
      ASSERT_EQ(values.size(), want.size());
      // For a value of 0.5 the allowance is about 5e-8; for one of 1e-17 the fixed 1e-12 is what
      // counts.
      for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(values[i], want[i], 1e-7 * std::fabs(want[i]) + 1e-12) << i;
    }
  }
  // This is the summary of the last run, the ImageJ files by the longest radius. With several
  // inputs it gives their number in place of a path.
  EXPECT_EQ(out_.str(), "tellix efa: 4 objects of 4 files -> " +
                            folder_.Path("outlines.nef").string() +
                            " (20 harmonics, longest radius)\n");
}

TEST(CheckPolygon, RefusesWhatIsNoOutlineAndNamesThePoints) {
  const struct {
    std::vector<PolygonPoint> points;
    std::string message;
  } cases[] = {
      {{{0, 0}, {1, 0}}, "has 2 points; a closed outline needs at least 3"},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}, "has 3 points"},  // closed, a triangle: fine
      {{{0, 0}, {1, 0}, {1, 0}, {1, 1}},
       "has a segment of no length: point 2 and point 3 are the same point"},
      {{{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},
       "passes twice through one point: point 6 repeats point 3"},
      {{{0, 0}, {2, 0}, {0, 2}, {2, 2}},
       "touches itself: the segment from point 2 meets the one from point 4 (are the points in "
       "outline order?)"},
      {{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}},
       "touches itself: the segment from point 1 meets the one from point 3 (are the points in "
       "outline order?)"},
      {{{0, 0}, {1e308, 0}, {1e308, 1e308}},
       "has coordinates too large to analyse: the sums over its segments overflow"},
      // Each segment's square is finite, the perimeter's is not.
      {{{0, 0}, {1e154, 0}, {1e154, 1e154}, {0, 1e154}},
       "has coordinates too large to analyse: the sums over its segments overflow"},
      {{{0, 0}, {1e-320, 0}, {1e-320, 1e-320}},
       "has points too close together to analyse: the sums over its segments underflow"},
      // One step far shorter than the rest still underflows.
      {{{0, 0}, {1, 0}, {1, 1e-170}},
       "has points too close together to analyse: the sums over its segments underflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    PolygonOutline outline{"oak 1", c.points, "t.csv: line 2"};
    const Status status = CheckPolygon(outline);
    // This text marks the one accepted case and is not a message. Its fourth point repeats the
    // first and is removed from the outline itself, leaving three.
    if (c.message == "has 3 points") {
      EXPECT_TRUE(status.ok()) << status.message();
      EXPECT_EQ(outline.points.size(), 3u);
      continue;
    }
    EXPECT_EQ(status.code(), StatusCode::Refused);
    // The outline's place goes in front, so the user can find it in the file.
    EXPECT_EQ(status.message(), "t.csv: line 2: the outline oak 1 " + c.message);
  }
}

TEST_F(EfaOutlines, NamesEveryOutlineItCannotTakeAndTheLineOfADamage) {
  const fs::path csv = folder_.Path("points.csv"), nef = folder_.Path("out.nef");
  WriteWholeFile(csv,
                 "a leaf,0,0\na leaf,3,0\na leaf,3,2\na leaf,0,2\n"
                 "line,0,0\nline,1,1\n"
                 "cross,0,0\ncross,2,0\ncross,0,2\ncross,2,2\n"
                 "#4,0,0\n#4,5,0\n#4,0,5\n"
                 "huge,0,0\nhuge,1e308,0\nhuge,0,1e308\n");
  // Five outlines: two are good once renamed, and three fail for different reasons, so the status
  // is 1 even with --keep-going.
  ASSERT_EQ(Run({csv.string(), "-o", nef.string(), "--keep-going"}), 1);
  EXPECT_EQ(err_.str(),
            "tellix efa: " + csv.string() +
                ": line 1: the name \"a leaf\" is written as a_leaf (a "
                "NEF name is one word)\n"
                "tellix efa: " +
                csv.string() +
                ": line 11: the name \"#4\" is written as _4 (a NEF "
                "name is one word)\n"
                "tellix efa: " +
                csv.string() +
                ": line 5: the outline line has 2 points; a closed "
                "outline needs at least 3\n"
                "tellix efa: " +
                csv.string() +
                ": line 7: the outline cross touches itself: the "
                "segment from point 2 meets the one from point 4 (are the points in outline "
                "order?)\n"
                "tellix efa: " +
                csv.string() +
                ": line 14: the outline huge has coordinates too large to analyse: the sums "
                "over its segments overflow\n");
  EXPECT_EQ(out_.str(), "tellix efa: 2 objects of " + csv.string() + " -> " + nef.string() +
                            " (20 harmonics, first harmonic), 3 skipped\n");
  // Kept as the reference for the loop below, which aims its failing runs at this same file.
  const std::string written = ReadWholeFile(nef);
  // The line ends on both sides make sure that the name fills a line of its own.
  EXPECT_NE(written.find("\r\na_leaf\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\n_4\r\n"), std::string::npos);

  // A damaged file replaces nothing.
  const struct {
    // The extension picks the reader: .csv, .tps or .txt for ImageJ.
    const char* file;
    std::string text, message;
  } damaged[] = {
      {"p.csv", "a,0,0\na,1,0\nb,0,1\na,1,1\n",
       "line 4: the points of a began earlier; an outline's rows must follow one another"},
      {"p.csv", "a,0,0\na,x,0\n", "line 2: expected x and y as numbers, found \"x\" and \"0\""},
      {"p.csv", "a,0\n", "line 1: expected 3 fields, name, x and y; found 2"},
      {"t.tps", "LM=2\n1 2\n", "line 2: the file ends before the 2 points"},
      {"t.tps", "LM=0\nOUTLINES=1\n1 2\n", "line 3: expected POINTS=, found \"1 2\""},
      {"t.tps", "LM=1\n1 2\nSCALE=-1\n", "line 3: SCALE= must be a positive number, not \"-1\""},
      {"t.tps", "ID=3\n", "line 1: expected LM= before ID="},
      {"xy.txt", "X Y\n1 2\n3 y\n", "line 3: expected a point, x and y, found \"3 y\""},
      // Read cut at the longest line kept, the last coordinate was 0.
      {"xy.txt", "1 2\n3 4\n5 " + std::string(kMaxLineLength, '0') + "6\n",
       "line 3: expected a line of at most 65535 characters"},
      {"t.tps", "LM=2\n1 " + std::string(kMaxLineLength, '0') + "2\n3 4\n",
       "line 2: expected a line of at most 65535 characters"},
  };
  // Damage of this kind is found while reading, before any outline is converted. That ends the
  // command with status 1, and outlines read before the damage are not written either.
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.message);
    const fs::path input = folder_.Path(c.file);
    WriteWholeFile(input, c.text);
    EXPECT_EQ(Run({input.string(), "-o", nef.string()}), 1);
    // The whole of err_ is compared, so a damaged file gives one message and no others after it.
    EXPECT_EQ(err_.str(), "tellix efa: " + input.string() + ": " + c.message + "\n");
    // The earlier output must still be there byte for byte, neither emptied nor replaced by a bare
    // header.
    EXPECT_EQ(ReadWholeFile(nef), written);
  }
}

}  // namespace
}  // namespace tellix
