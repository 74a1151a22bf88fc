// Every reader of a NEF file's header lines refuses a damaged header line,
// a cut one or one with a malformed value, naming the file and the line.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "analysis/nef_sample.h"
#include "cli/csv_export.h"
#include "cli/merge_command.h"
#include "cli/pca_command.h"
#include "formats/textio/text_reader.h"
#include "scores/scoring.h"
#include "test_support/result_fixtures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Gives every test an intact NEF file and a matching PCA result, so that the damaged copy is the
// one input a reader can object to.
class DamagedNefHeader : public test_results::ResultFiles {
 protected:
  // A whole file of our own writer and a result of its analysis.
  void SetUp() override {
    // Six objects of two harmonics; the analysis below takes the same harmonic count and the flags
    // made for it.
    nef_ = WriteNef("whole.nef", 2, test_results::RandomObjects(6, 2, 3));
    result_ = Path("whole.pcr");
    ASSERT_EQ(Analyse(nef_, result_, 2, FirstHarmonicFlags(2)), 0);
  }

  // The first message line of a command, without its "tellix NAME: ".
  static std::string CommandMessage(int (*run)(std::span<const std::string>, std::ostream&,
                                               std::ostream&),
                                    std::vector<std::string> args, const char* name) {
    // Reduces a command's failure to the text after its label, which lets it be compared with the
    // status message of a library call. It also checks that the exit status is 1 and that the
    // label names the right command.
    std::ostringstream out, err;
    EXPECT_EQ(run(args, out, err), 1);
    const std::string text = err.str();
    const std::string prefix = std::string("tellix ") + name + ": ";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix);
    return text.substr(0, text.find('\n')).substr(prefix.size());
  }

  fs::path nef_, result_;
};

// Runs each kind of damage through each reader and expects one wording from them all. Both damages
// are made by replacing text in an intact file, so everything else in it stays well formed.
TEST_F(DamagedNefHeader, EveryReaderRefusesItByFileAndLine) {
  const std::string whole = ReadWholeFile(nef_);
  const struct {
    const char* damage;
    std::string text;
    std::string problem;
  } files[] = {
      {"an over-long header line",
       test_results::Replaced(whole, "#CONST 1 1 1 0",
                              "#CONST 1 1 1 0" + std::string(kMaxLineLength, ' ')),
       "line 1: expected a line of at most 65535 characters"},
      {"a #HARMO value that is no whole number",
       test_results::Replaced(whole, "#HARMO 2", "#HARMO 2x"),
       "line 2: expected a whole number of harmonics (0 or more) after \"#HARMO\""},
  };
  // Each entry turns a way of reading the file into a function from path to error message, hiding
  // whether a command or a library call stands behind it.
  const struct {
    const char* reader;
    std::function<std::string(const fs::path&)> read;
  } readers[] = {
      {"tellix pca",
       [&](const fs::path& p) {
         return CommandMessage(RunPca, {p.string(), "-o", Path("out.pcr").string()}, "pca");
       }},
      {"tellix merge",
       [&](const fs::path& p) {
         // The intact file comes first, so the message has to name the second operand, where the
         // damage is.
         return CommandMessage(
             RunMerge, {nef_.string(), p.string(), "-o", Path("out.nef").string()}, "merge");
       }},
      {"the NEF table",
       [&](const fs::path& p) { return WriteNefCsv(p, Path("out.csv")).message(); }},
      {"the score library",
       [&](const fs::path& p) { return ScoreObjects(2, p, result_, Path("out.pcs")).message(); }},
      {"the NEF sample",
       [&](const fs::path& p) {
         return ReadNefSample(p, FirstHarmonicFlags(2)).status().message();
       }},
  };
  for (const auto& file : files) {
    const fs::path damaged = WriteFile("damaged.nef", file.text);
    for (const auto& reader : readers) {
      SCOPED_TRACE(std::string(file.damage) + " through " + reader.reader);
      // Compared for equality rather than searched, so a file name given twice or a differing line
      // number fails.
      EXPECT_EQ(reader.read(damaged), damaged.string() + ": " + file.problem);
      // Checked after every reader, so a file left behind is traced to the one that wrote it. The
      // fixture's own result is whole.pcr and does not interfere.
      for (const char* output : {"out.pcr", "out.nef", "out.csv", "out.pcs"})
        EXPECT_FALSE(fs::exists(Path(output))) << output;
    }
  }
}

}  // namespace
}  // namespace tellix
