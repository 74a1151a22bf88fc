/*
 * Runs tellix efa from start to end on small chain files and checks the exit status, the two
 * message streams and the NEF file left behind. A test writes its input with WriteChains or
 * WriteWholeFile, calls Run, then compares out_ and err_ as text, or takes the file back through
 * Records for names and numbers or through Read for its exact bytes. The streams hold the text of
 * the latest run, so checks on them belong before the next Run. The two tests with many records
 * take the run on one job as the reference for the others.
 */
#include "cli/efa_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/chain_record.h"
#include "formats/nef_record.h"
#include "formats/test_chains.h"
#include "test_support/chain_files.h"
#include "test_support/command_test.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

class EfaCommand : public CommandTest {
 protected:
  // RunEfa is overloaded; the function type that CommandTest::Run takes decides which of the two
  // is called.
  int Run(const std::vector<std::string>& args) { return CommandTest::Run(RunEfa, args); }

  static std::string Read(const fs::path& path) { return ReadWholeFile(path); }

  // The records of a .nef file as both NEF readers see them.
  static std::vector<NefRecord> Records(const fs::path& path, NefHeader* header = nullptr) {
    // Binary mode keeps the \r\n line ends as they are in the file on every platform.
    std::ifstream in(path, std::ios::binary);
    TextReader reader(in);
    // The header has to be read first: it leaves the reader at the first record and gives the
    // number of harmonics that ReadNefRecord needs. A bad header fails the test and gives an empty
    // list.
    const Result<NefHeader> h = ReadNefHeader(reader);
    EXPECT_TRUE(h.ok());
    std::vector<NefRecord> records;
    if (!h) return records;
    if (header) *header = *h;
    NefRecord record;
    // Stops at the first result that is not a record, be it the end of the file or damage, so the
    // callers compare the number of records to notice a loss.
    while (IsRecord(ReadNefRecord(reader, h->harmonics.value_or(0), NefNumberRule::ScanLf, record)))
      records.push_back(record);
    return records;
  }
};

TEST_F(EfaCommand, ConvertsEveryObject) {
  const fs::path in = WriteChains(
      {TestObject("leaf_1", test_chains::kBlob), TestObject("leaf_2", test_chains::kRectangle)});
  const fs::path nef = dir_ / "out.nef";
  ASSERT_EQ(Run({in.string(), "-o", nef.string(), "--harmonics", "5"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "tellix efa: 2 objects of " + in.string() + " -> " + nef.string() +
                            " (5 harmonics, first harmonic)\n");
  NefHeader header;
  const auto records = Records(nef, &header);
  EXPECT_EQ(header.constantFlags, (std::array<int, 4>{1, 1, 1, 0}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].name, "leaf_2");
  // The values run a, b, c, d for harmonic 1, then for harmonic 2 and so on, so 0 and 3 are a and
  // d of the first harmonic. Normalising by the first ellipse makes its a exactly 1, and d is then
  // the ratio of its axes.
  EXPECT_EQ(records[1].values[0], 1.0);
  EXPECT_NEAR(records[1].values[3], std::sqrt(2.0) - 1, 1e-7);
  const std::string text = Read(nef);
  // 34 characters are the two header lines and the first name with their line ends: 16 + 10 + 8.
  EXPECT_EQ(text.substr(0, 34), "#CONST 1 1 1 0\r\n#HARMO 5\r\nleaf_1\r\n");
}

// One of a kind is singular in the summary line.
TEST_F(EfaCommand, TheSummaryCountsInTheSingularForOne) {
  // The counts stop in the middle of the bracket, after the word under test; the loop adds the
  // rest of the line and puts the two paths in place of %s.
  const struct {
    std::vector<ChainRecord> records;
    const char* harmonics;
    std::string counts;
  } kCases[] = {
      {{TestObject("leaf_1", test_chains::kBlob)}, "1", "1 object of %s (1 harmonic"},
      {{TestObject("leaf_1", test_chains::kBlob)}, "2", "1 object of %s (2 harmonics"},
      {{}, "1", "0 objects of %s (1 harmonic"},
      {{TestObject("a", test_chains::kBlob), TestObject("b", test_chains::kRectangle)},
       "20",
       "2 objects of %s (20 harmonics"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.counts);
    // Later cases write to the same out.nef, so this also runs the command over an existing
    // output.
    const fs::path in = WriteChains(c.records), nef = dir_ / "out.nef";
    ASSERT_EQ(Run({in.string(), "-o", nef.string(), "--harmonics", c.harmonics}), 0);
    std::string expected = "tellix efa: " + c.counts + ", first harmonic)\n";
    expected.replace(expected.find("%s"), 2, in.string() + " -> " + nef.string());
    EXPECT_EQ(out_.str(), expected);
  }
}

TEST_F(EfaCommand, HalfTurnNegatesEvenHarmonicsAndRadiusMethodHasNoConstants) {
  const fs::path in = WriteChains({TestObject("blob", test_chains::kBlob)});
  const fs::path plain = dir_ / "plain.nef", turned = dir_ / "turned.nef", radius = dir_ / "r.nef";
  ASSERT_EQ(Run({in.string(), "-o", plain.string()}), 0);
  ASSERT_EQ(Run({in.string(), "-o", turned.string(), "--half-turn"}), 0);
  ASSERT_EQ(Run({in.string(), "-o", radius.string(), "--method", "radius"}), 0);
  const auto a = Records(plain)[0].values, b = Records(turned)[0].values;
  // 80 values are 20 harmonics, the default, of four coefficients.
  ASSERT_EQ(a.size(), 80u);
  // i / 4 counts harmonics from 0, so an odd quotient is an even harmonic: values 4 to 7 give 1,
  // which is harmonic 2, and change sign. The comparison can be exact because both files print the
  // same digits and differ in the sign alone.
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i], (i / 4) % 2 ? -a[i] : a[i]) << i;
  NefHeader header;
  Records(radius, &header);
  EXPECT_EQ(header.constantFlags, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(EfaCommand, DamagedRecordEndsTheRunAndKeepsWhatWasWritten) {
  // One code more than the default limit of 9999. The way back retraces the way out, so the chain
  // is closed and its length is what the first run refuses.
  std::vector<std::int16_t> needle(5000, 0);  // 10,000 codes, out and back
  needle.insert(needle.end(), 5000, 4);
  const fs::path in =
      WriteChains({TestObject("first", test_chains::kRectangle), TestObject("long", needle),
                   TestObject("empty", {}), TestObject("last", test_chains::kBlob)});
  const fs::path nef = dir_ / "out.nef";
  // The record before the failure stays in the finished file although the status is 1; the two
  // after the long one are not converted.
  EXPECT_EQ(Run({in.string(), "-o", nef.string()}), 1);
  EXPECT_EQ(err_.str(),
            "tellix efa: " + in.string() + ": record 2 (long): ChainCode is too long!\n");
  ASSERT_EQ(Records(nef).size(), 1u);

  // The same input and output again: now the long and the empty record are skipped, but the status
  // is still 1 because records failed.
  EXPECT_EQ(Run({in.string(), "-o", nef.string(), "--keep-going"}), 1);
  EXPECT_NE(err_.str().find("record 3 (empty): ChainCode of empty is empty!"), std::string::npos);
  const auto records = Records(nef);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].name, "last");
  EXPECT_NE(out_.str().find("2 objects"), std::string::npos);
  EXPECT_NE(out_.str().find("2 skipped"), std::string::npos);

  // With the limit at exactly 10,000 the needle is accepted, so the limit itself is allowed. The
  // empty record still fails, which keeps the status at 1 with three records written.
  EXPECT_EQ(Run({in.string(), "-o", nef.string(), "--keep-going", "--max-codes", "10000"}), 1);
  EXPECT_EQ(Records(nef).size(), 3u);
}

TEST_F(EfaCommand, RefusesToReplaceTheInput) {
  const fs::path in = WriteChains({TestObject("first", test_chains::kRectangle)});
  const std::string before = Read(in);
  // The link and the path with "." name the input by other strings, so a comparison of path texts
  // would let the command overwrite its own input.
  fs::create_symlink(in, dir_ / "link.nef");
  for (const fs::path& out : {in, dir_ / "link.nef", dir_ / "." / "in.chc"}) {
    SCOPED_TRACE(out);
    EXPECT_EQ(Run({in.string(), "-o", out.string()}), 1);
    EXPECT_EQ(err_.str(), "tellix efa: " + out.string() +
                              ": an input file of the command; it is left as it is\n");
    EXPECT_EQ(Read(in), before);
  }
}

TEST_F(EfaCommand, ReportsBadArgumentsAndFiles) {
  const fs::path in = WriteChains({});
  // A status of 2 stands for arguments that are wrong in themselves, 1 for arguments that are fine
  // but name a file that cannot be read or created. The message is a part of the text, found
  // anywhere in err_.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{in.string(), "-o", (dir_ / "x.nef").string(), "--harmonics", "0"},
       2,
       "--harmonics must be a whole number from 1 to 99"},
      {{in.string(), "-o", (dir_ / "x.nef").string(), "--method", "best"}, 2, "--method must be"},
      {{in.string(), "-o", (dir_ / "x.nef").string(), "--jobs", "0"}, 2, "--jobs must be"},
      {{in.string()}, 2, "-o OUT.nef are needed"},
      {{in.string(), "-o", "x", "--bogus"}, 2, "unknown option --bogus"},
      {{(dir_ / "missing.chc").string(), "-o", (dir_ / "x.nef").string()},
       1,
       "missing.chc: Can't open CHC file! Please retry. (No such file or directory)"},
      {{in.string(), "-o", (dir_ / "no" / "x.nef").string()},
       1,
       (dir_ / "no" / "x.nef").string() + ": cannot create a file in " + (dir_ / "no").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
  // The cases share this output path, and none of them may leave a file there, not even the one
  // that fails on its missing input.
  EXPECT_FALSE(fs::exists(dir_ / "x.nef"));
}

TEST_F(EfaCommand, SaysSoWhenANameCannotBeWrittenAsItIs) {
  // A line that starts with "#" would be taken for a header when the NEF file is read. The changed
  // name is reported, but the record counts as converted and the status stays 0.
  const fs::path in = WriteChains({TestObject("#7", test_chains::kRectangle)});
  const fs::path nef = dir_ / "out.nef";
  ASSERT_EQ(Run({in.string(), "-o", nef.string()}), 0);
  EXPECT_EQ(err_.str(),
            "tellix efa: record 1: the name #7 is written with \"_\" for its leading \"#\"\n");
  EXPECT_EQ(Records(nef).at(0).name, "_7");
}

// Many batches of records with failures among them: every number of jobs
// writes the same file and the same messages, records in input order.
TEST_F(EfaCommand, AnyNumberOfJobsWritesTheSameFile) {
  std::vector<ChainRecord> records;
  for (int i = 0; i < 1500; ++i) {
    // Names with "#" come at i = 7, 408, 809 and 1210, empty chains at i = 5, 102 and so on up to
    // 1460, which makes 16. No record is both, so notices about names and failures lie mixed among
    // good records.
    const std::string name = (i % 401 == 7 ? "#" : "leaf_") + std::to_string(i);
    if (i % 97 == 5)
      records.push_back(TestObject(name, {}));
    else
      records.push_back(TestObject(
          name, test_chains::Scaled(test_chains::Shifted(test_chains::kBlob, i % 80), 1 + i % 3)));
  }
  const fs::path in = WriteChains(records);
  std::string first, firstErr, firstOut;
  for (const char* jobs : {"1", "8", "3"}) {
    SCOPED_TRACE(jobs);
    const fs::path nef = dir_ / (std::string("out") + jobs + ".nef");
    EXPECT_EQ(Run({in.string(), "-o", nef.string(), "--keep-going", "--jobs", jobs}), 1);
    // The first pass, on one job, sets the reference. Its file has at least a header, so `first`
    // is not empty in the later passes.
    if (first.empty()) {
      first = Read(nef);
      firstErr = err_.str();
      firstOut = out_.str();
      continue;
    }
    EXPECT_EQ(Read(nef), first);
    EXPECT_EQ(err_.str(), firstErr);
    // The summary names the output file, which differs between runs, so the comparison covers the
    // 24 characters of "tellix efa: 1484 objects" and no more.
    EXPECT_EQ(out_.str().substr(0, 24), firstOut.substr(0, 24));
  }
  const auto written = Records(dir_ / "out1.nef");
  ASSERT_EQ(written.size(), 1500u - 16u);
  EXPECT_EQ(written[0].name, "leaf_0");
  EXPECT_EQ(written.back().name, "leaf_1499");
  EXPECT_EQ(firstOut.substr(0, 24), "tellix efa: 1484 objects");

  // Without --keep-going every run ends at the same record.
  for (const char* jobs : {"1", "8"}) {
    SCOPED_TRACE(jobs);
    EXPECT_EQ(Run({in.string(), "-o", (dir_ / "stop.nef").string(), "--jobs", jobs}), 1);
    // The first empty chain is leaf_5, so leaf_0 to leaf_4 are written. More jobs may have
    // converted later records by then, but those must not reach the file.
    EXPECT_EQ(Records(dir_ / "stop.nef").size(), 5u);
  }
  // Messages count records from 1 while names count from 0: i = 408 is record 409.
  EXPECT_NE(firstErr.find("record 409: the name #408 is written"), std::string::npos);
  EXPECT_NE(firstErr.find("record 1461 (leaf_1460): ChainCode of leaf_1460 is empty!"),
            std::string::npos);
}

// Records longer than --max-codes and a last record cut short, in a file of
// the writer's form and in one where every seventh record runs over lines,
// its first line ending in an information token of -1 (as a record ends):
// every number of jobs reads them as one reader does, and writes the same
// file and messages.
TEST_F(EfaCommand, RecordsOverLinesAndLongRecordsGiveTheSameFileOnAnyNumberOfJobs) {
  for (const bool overLines : {false, true}) {
    SCOPED_TRACE(overLines ? "records over lines" : "one record a line");
    std::string text;
    for (int i = 0; i < 3000; ++i) {
      std::ostringstream record;
      // Every fiftieth chain, from leaf_1 on, is scaled by 5 and goes over the limit of 300 codes
      // set below; the others stay under it.
      const auto codes = test_chains::Scaled(test_chains::Shifted(test_chains::kBlob, i % 80),
                                             i % 50 == 1 ? 5 : 1);
      if (overLines && i % 7 == 3) {
        // A reader that splits the file after lines ending in -1 would cut this record in two
        // behind its first line. The line ends mix \r\n and \n, and the loop below starts a new
        // line at each code 4.
        record << "leaf_" << i << " -1\r\n7 0.000000E+00\n12";
        for (const auto code : codes) record << (code == 4 ? "\n" : " ") << code;
        record << "\r\n-1\r\n";
      } else {
        AppendChainRecord(record, TestObject("leaf_" + std::to_string(i), codes));
      }
      text += record.str();
    }
    // Three codes and then the end of the text, with neither a terminator nor a line break.
    text += "cut 1 2 0.0 3 0 2 4";
    const fs::path in = dir_ / "in.chc";
    WriteWholeFile(in, text);
    std::string first, firstErr;
    for (const char* jobs : {"1", "2", "7"}) {
      SCOPED_TRACE(jobs);
      const fs::path nef = dir_ / (std::string("out") + jobs + ".nef");
      EXPECT_EQ(Run({in.string(), "-o", nef.string(), "--keep-going", "--max-codes", "300",
                     "--jobs", jobs}),
                1);
      if (first.empty()) {
        first = Read(nef);
        firstErr = err_.str();
        continue;
      }
      EXPECT_EQ(Read(nef), first);
      EXPECT_EQ(err_.str(), firstErr);
    }
    const auto written = Records(dir_ / "out1.nef");
    // The cut record is not written either, but it is number 3001 and so outside the 3000.
    ASSERT_EQ(written.size(), 3000u - 60u);  // leaf_1, leaf_51, ... are too long
    // leaf_1 is skipped, so index 2 is leaf_3, the first record that runs over lines in the second
    // form.
    EXPECT_EQ(written[2].name, "leaf_3");
    EXPECT_EQ(written.back().name, "leaf_2999");
    // The cut record stands on the file's last line, in its last block.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    // The records skipped before it count in the number, and the line is counted from the start of
    // the whole file, whichever job read the block.
    EXPECT_NE(firstErr.find("record 3001 (cut): line " + std::to_string(lines) +
                            ": expected the terminator -1 of the chain, not the end of the file\n"),
              std::string::npos)
        << firstErr;
  }
}

TEST_F(EfaCommand, EmptyChainFileGivesTheHeaderOnly) {
  const fs::path in = WriteChains({});
  const fs::path nef = dir_ / "out.nef";
  // No records is not an error: the status is 0 and the header still follows --method and
  // --harmonics.
  ASSERT_EQ(Run({in.string(), "-o", nef.string(), "--method", "radius", "--harmonics", "7"}), 0);
  EXPECT_EQ(Read(nef), "#CONST 0 0 0 0\r\n#HARMO 7\r\n");
}

}  // namespace
}  // namespace tellix
