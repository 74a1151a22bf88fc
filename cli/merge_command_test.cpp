/*
 * Runs the merge command on small files and compares the output byte for byte, the exit status and
 * the messages. Chains writes the chain code inputs; the NEF inputs come from running RunEfa on
 * those, so a change in what the efa command writes shows here too. The failing runs also check
 * what is left on disk: no new output, and an existing file unchanged.
 */
#include "cli/merge_command.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/efa_command.h"
#include "formats/chain_record.h"
#include "formats/test_chains.h"
#include "test_support/command_test.h"
#include "test_support/whole_file.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

class MergeCommand : public CommandTest {
 protected:
  // The file's path as a string, as the arguments and the messages hold it.
  std::string Path(const std::string& name) const { return CommandTest::Path(name).string(); }

  // A chain code file of `count` squares named <stem>_1, <stem>_2, ...
  std::string Chains(const std::string& stem, int count, int side = 3) {
    const std::string path = Path(stem + ".chc");
    // The stream closes when the function returns, so the caller finds the whole file on disk.
    std::ofstream out(path, std::ios::binary);
    for (int k = 1; k <= count; ++k) {
      ChainRecord record{stem + "_" + std::to_string(k), {"10", "20", "1.250000E-02", "16"}, {}};
      // Equal runs of the four codes bring the outline back to its start. Side 3 gives record 1
      // runs of 4, 16 codes in all, and record 2 runs of 5, so the records of a file differ in
      // more than their names.
      for (int code : {0, 2, 4, 6}) record.codes.insert(record.codes.end(), side + k, code);
      AppendChainRecord(out, record);
    }
    return path;
  }
};

TEST_F(MergeCommand, JoinsChainFilesInTheOrderGiven) {
  const std::string a = Chains("a", 2), b = Chains("b", 3), c = Chains("c", 1);
  // The order b, a, c is neither that of the names nor that of writing, so a merge that sorted its
  // inputs would fail; 3 + 2 + 1 records make the 6 reported.
  ASSERT_EQ(Run(RunMerge, {b, a, c, "-o", Path("all.chc")}), 0) << err_.str();
  EXPECT_EQ(ReadWholeFile(Path("all.chc")), ReadWholeFile(b) + ReadWholeFile(a) + ReadWholeFile(c));
  EXPECT_EQ(out_.str(), "tellix merge: 6 records of 3 files -> " + Path("all.chc") + "\n");
}

// Converting batches apart and merging them gives the file one conversion
// of all the chains gives, byte for byte.
TEST_F(MergeCommand, JoinsNefFilesAsOneConversionWouldWriteThem) {
  const std::string a = Chains("a", 3), b = Chains("b", 2, 5);
  {
    // The block closes this stream before RunEfa reads the file.
    std::ofstream all(Path("ab.chc"), std::ios::binary);
    all << ReadWholeFile(a) << ReadWholeFile(b);
  }
  for (const std::string name : {"a", "b", "ab"})
    ASSERT_EQ(Run(RunEfa, {Path(name + ".chc"), "-o", Path(name + ".nef")}), 0) << err_.str();
  ASSERT_EQ(Run(RunMerge, {Path("a.nef"), Path("b.nef"), "-o", Path("merged.nef")}), 0)
      << err_.str();
  // Equal bytes also show that the header is written once and that reading the coefficients and
  // writing them again changes no digit.
  EXPECT_EQ(ReadWholeFile(Path("merged.nef")), ReadWholeFile(Path("ab.nef")));
}

TEST_F(MergeCommand, RefusesNefFilesWhoseHeadersDiffer) {
  Chains("a", 2);
  ASSERT_EQ(Run(RunEfa, {Path("a.chc"), "-o", Path("first.nef")}), 0);
  ASSERT_EQ(Run(RunEfa, {Path("a.chc"), "-o", Path("radius.nef"), "--method", "radius"}), 0);
  ASSERT_EQ(Run(RunEfa, {Path("a.chc"), "-o", Path("ten.nef"), "--harmonics", "10"}), 0);
  for (const std::string other : {"radius.nef", "ten.nef"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(Run(RunMerge, {Path("first.nef"), Path(other), "-o", Path("out.nef")}), 1);
    EXPECT_NE(err_.str().find(Path(other) + ": its header ("), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(Path("out.nef")));
  }
  // The text left in err_ is that of the last pass of the loop, so ten.nef must stay last in its
  // list. Its header differs from the first in the harmonics alone, 10 against the default 20.
  EXPECT_NE(err_.str().find("(#CONST 1 1 1 0, #HARMO 10) differs from that of " +
                            Path("first.nef") + " (#CONST 1 1 1 0, #HARMO 20)"),
            std::string::npos)
      << err_.str();
}

// A damaged input leaves no output and an earlier file of that name as it was.
TEST_F(MergeCommand, LeavesNoOutputWhenAnInputIsCutShort) {
  const std::string a = Chains("a", 2);
  Chains("b", 2);
  ASSERT_EQ(Run(RunEfa, {Path("b.chc"), "-o", Path("b.nef")}), 0);
  const std::string chains = ReadWholeFile(Path("b.chc")), nef = ReadWholeFile(Path("b.nef"));
  // The cuts fall inside the last record, so a good record has already been copied when the reader
  // fails. Each temporary stream closes at the end of its statement, before the merge opens the
  // file.
  std::ofstream(Path("cut.chc"), std::ios::binary) << chains.substr(0, chains.size() - 6);
  std::ofstream(Path("cut.nef"), std::ios::binary) << nef.substr(0, nef.size() - 20);
  std::ofstream(Path("old.chc"), std::ios::binary) << "old";
  EXPECT_EQ(Run(RunMerge, {a, Path("cut.chc"), "-o", Path("old.chc")}), 1);
  EXPECT_EQ(err_.str(), "tellix merge: " + Path("cut.chc") +
                            ": record 2 (b_2): line 2: expected the terminator -1 of the chain, "
                            "not the end of the file\n");
  EXPECT_EQ(ReadWholeFile(Path("old.chc")), "old");
  EXPECT_EQ(Run(RunMerge, {Path("b.nef"), Path("cut.nef"), "-o", Path("out.nef")}), 1);
  EXPECT_EQ(err_.str(),
            "tellix merge: " + Path("cut.nef") +
                ": line 44: expected a number for c20 of record 2 (b_2), not the end of "
                "the file\n");
  EXPECT_FALSE(fs::exists(Path("out.nef")));
}

TEST_F(MergeCommand, RefusesMixedKindsAndAnOutputThatIsAnInput) {
  const std::string a = Chains("a", 1);
  // Neither x.nef nor x.txt is ever written: status 2 rather than 1 shows that the extensions are
  // judged before a file is opened.
  EXPECT_EQ(Run(RunMerge, {a, Path("x.nef"), "-o", Path("out.chc")}), 2);
  EXPECT_NE(err_.str().find("must all be .chc or all .nef"), std::string::npos);
  EXPECT_EQ(Run(RunMerge, {Path("x.txt"), "-o", Path("out.chc")}), 2);
  EXPECT_EQ(Run(RunMerge, {a}), 2);
  const std::string before = ReadWholeFile(a);
  // Both inputs exist and are of one kind, which leaves the output path as the reason for the
  // failure.
  EXPECT_EQ(Run(RunMerge, {a, Chains("b", 1), "-o", a}), 1);
  EXPECT_EQ(ReadWholeFile(a), before);
  EXPECT_EQ(Run(RunMerge, {a, Path("missing.chc"), "-o", Path("out.chc")}), 1);
  EXPECT_EQ(err_.str(), "tellix merge: " + Path("missing.chc") + ": cannot open the file\n");
  EXPECT_FALSE(fs::exists(Path("out.chc")));
}

}  // namespace
}  // namespace tellix
