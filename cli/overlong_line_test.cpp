// Every reader of text files refuses a line longer than the text reader
// keeps, naming the file and the line, where reading it cut would lose data.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "analysis/result_source.h"
#include "analysis/score_table.h"
#include "cli/merge_command.h"
#include "formats/point_outline_files.h"
#include "formats/textio/text_reader.h"
#include "pca/principal_axes.h"
#include "pca/result_display.h"
#include "pca/result_file.h"
#include "test_support/temp_folder.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The message a reader gives for the file at a path.
using Reader = std::function<std::string(const fs::path&)>;

std::string MessageOf(const Status& status) {
  return status.message();
}

// An information block whose object count line is one character too long.
std::string InformationWithLongCount() {
  std::string text = std::string(kInformationHeader) + "\r\n";
  for (int n = 2; n < kObjectCountLine; ++n) text += "x\r\n";
  return text + "1" + std::string(kMaxLineLength, ' ') + "\r\n";
}

TEST(OverlongLine, EveryTextReaderRefusesItByItsLine) {
  // One character over the limit; with the 65535 of the expected message that is 65536. Where
  // other text precedes it, the line is longer still.
  const std::string overlong(kMaxLineLength + 1, '1');
  const struct {
    const char* file;
    std::string text;
    int line;
    Reader read;
  } cases[] = {
      {"s.txt", "DATA_NAME\tPC1\r\na\t" + overlong + "\r\n", 2,
       [](const fs::path& p) { return MessageOf(ReadScoreTable(p).status()); }},
      {"t.tps", "LM=2\n1 2\n3 " + overlong + "\n", 3,
       [](const fs::path& p) { return MessageOf(ReadOutlineFile(p).status()); }},
      {"xy.txt", "1 2\n3 " + overlong + "\n5 6\n", 2,
       [](const fs::path& p) { return MessageOf(ReadOutlineFile(p).status()); }},
      {"r.pcr", InformationWithLongCount(), kObjectCountLine,
       [](const fs::path& p) { return MessageOf(ReadResultSource(p).status()); }},
      {"a.pcr", InformationWithLongCount(), kObjectCountLine,
       [](const fs::path& p) {
         return MessageOf(ReadPrincipalAxes(p, AxesEigenvalues::Skip).status());
       }},
      {"d.pcr", InformationWithLongCount(), kObjectCountLine,
       [](const fs::path& p) {
         ResultDisplay display;
         // This reader's message comes without the path, so it is put in front to fit the
         // comparison all cases share.
         return p.string() + ": " + MessageOf(ReadResultDisplay(p, "d.pcr", display));
       }},
      {"m.nef", "#CONST 1 1 1 0\r\n#" + overlong + "\r\n", 2,
       [](const fs::path& p) {
         // Merge is run as a whole command, so its message is taken from the error stream: the
         // first line, less the command's prefix. The sizeof counts the closing null, hence the -
         // 1. An error text shorter than the prefix would make substr throw.
         const std::string args[] = {p.string(), "-o", (p.parent_path() / "out.nef").string()};
         std::ostringstream out, err;
         RunMerge(args, out, err);
         const std::string text = err.str();
         return text.substr(0, text.find('\n')).substr(sizeof "tellix merge: " - 1);
       }},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path path = folder.Path(c.file);
    // Binary mode keeps the line ends as the case spells them. The temporary stream closes at the
    // end of the statement, so the text is on disk before the reader opens the file.
    std::ofstream(path, std::ios::binary) << c.text;
    EXPECT_EQ(c.read(path), path.string() + ": line " + std::to_string(c.line) +
                                ": expected a line of at most 65535 characters")
        << c.file;
  }
}

}  // namespace
}  // namespace tellix
