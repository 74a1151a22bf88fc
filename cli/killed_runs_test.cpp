// `tellix efa` and `tellix pca` killed while they run: an earlier output of
// that name is untouched, and, where the file system has unnamed files,
// nothing else is left in its folder or in the temporary folder.
#include <gtest/gtest.h>

#include <set>

#include "cli/efa_command.h"
#include "cli/testing/child_process.h"
#include "formats/chain_record.h"
#include "formats/files/temporary_file.h"
#include "test_support/result_fixtures.h"
#include "test_support/sample_paths.h"
#include "test_support/whole_file.h"
#include "tracing/testing/test_pictures.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;

constexpr const char* kOldOutput = "the earlier output\r\n";
constexpr auto kLimit = std::chrono::seconds(60);

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class KilledRuns : public test_results::ResultFiles {
 protected:
  void SetUp() override {
    for (const char* folder : {"out", "temp", "logs"}) fs::create_directory(Path(folder));
    if (!TemporaryFile(Path("out"), ".probe.").unnamed())
      GTEST_SKIP() << "this file system has no unnamed files";
  }

  // Runs tellix with `args` and kills it with `signal` once `ready` holds.
  void RunAndKill(const std::vector<std::string>& args, int signal,
                  const std::function<bool(ChildProcess&)>& ready) {
    ChildProcess tellix(TELLIX_PROGRAM, args, {{"TEMP", Path("temp").string()}}, Path("logs"));
    ASSERT_GT(tellix.pid(), 0);
    ASSERT_TRUE(tellix.WaitUntil([&] { return ready(tellix); }, kLimit))
        << "the run ended before it could be killed: " << tellix.Err();
    kill(tellix.pid(), signal);
    const int status = tellix.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << tellix.Err();
    EXPECT_EQ(WTERMSIG(status), signal);
  }

  // True once the process writes an unnamed file in the output folder.
  bool WritesItsOutput(ChildProcess& process) {
    const std::string unnamed = Path("out").string() + "/#";
    for (const std::string& file : process.OpenFiles())
      if (file.rfind(unnamed, 0) == 0) return true;
    return false;
  }
};

TEST_F(KilledRuns, EfaLeavesTheEarlierOutputAndNothingElse) {
  const std::string sample = ReadWholeFile(SampleChains());
  ASSERT_FALSE(sample.empty()) << "the sample chain code file is missing";
  std::string chains;
  for (int copy = 0; copy < 40; ++copy) chains += sample;
  const fs::path input = WriteFile("in.chc", chains);
  const fs::path output = WriteFile("out/out.nef", kOldOutput);
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    RunAndKill({"efa", input.string(), "-o", output.string(), "--harmonics", "99"}, signal,
               [&](ChildProcess& efa) { return WritesItsOutput(efa); });
    EXPECT_EQ(ReadWholeFile(output), kOldOutput);
    EXPECT_EQ(Names(Path("out")), std::set<std::string>{"out.nef"});
  }
}

TEST_F(KilledRuns, PcaLeavesTheEarlierOutputAndNothingElse) {
  const fs::path input = WriteNef("in.nef", 99, test_results::RandomObjects(1500, 99, 3));
  const fs::path output = WriteFile("out/out.pcr", kOldOutput);
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // Killed while the analysis reads the objects, after the request is written.
    RunAndKill({"pca", input.string(), "-o", output.string()}, signal, [&](ChildProcess& pca) {
      const auto files = pca.OpenFiles();
      return std::count(files.begin(), files.end(), input.string()) > 0 &&
             std::any_of(files.begin(), files.end(), [&](const std::string& file) {
               return file.rfind(Path("temp").string() + "/", 0) == 0;
             });
    });
    EXPECT_EQ(ReadWholeFile(output), kOldOutput);
    EXPECT_EQ(Names(Path("out")), std::set<std::string>{"out.pcr"});
    EXPECT_TRUE(Names(Path("temp")).empty());
  }
}

// Killed between images, an appending trace leaves the records of the
// images before whole, and nothing in the temporary folder: it traces in
// memory.
TEST_F(KilledRuns, TraceLeavesWholeRecords) {
  fs::create_directory(Path("images"));
  for (int i = 0; i < 40; ++i)
    test_pictures::Save(test_pictures::Picture(400, 300, {{100, 100, 40}, {260, 180, 60}}),
                        Path("images") / ("leaf " + std::to_string(100 + i) + ".png"));
  const fs::path output = Path("out/out.chc");
  const std::string before = "earlier 1 2 3 4 0 2 4 6 -1\r\n";
  for (const int signal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    WriteWholeFile(output, before);
    RunAndKill({"trace", Path("images").string(), "-o", output.string(), "--append", "--jobs", "1",
                "--channel", "g", "--threshold", "128", "--scale", "none"},
               signal, [&](ChildProcess&) { return fs::file_size(output) > before.size(); });
    const std::string text = ReadWholeFile(output);
    EXPECT_EQ(text.substr(0, before.size()), before);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::istringstream in(text);
    TextReader reader(in);
    ChainRecord record;
    ChainReadResult result;
    int records = 0;
    while ((result = ReadChainRecord(reader, record)) == ChainReadResult::RecordRead) ++records;
    EXPECT_EQ(result, ChainReadResult::EndOfData);
    EXPECT_GE(records, 3) << "the records of at least one image";
    EXPECT_LT(records, 1 + 2 * 40) << "killed before the last image";
    EXPECT_TRUE(Names(Path("temp")).empty());
  }
}

// Killed right after any of its writes to the chain code file, with every
// core at work, an appending trace leaves the records before and then whole
// records of the first images, in their order: a writer that split an
// image's records over several writes would leave one cut here, whenever
// it were killed.
TEST_F(KilledRuns, TraceKilledAfterAnyWriteLeavesWholeRecordsInOrder) {
#ifndef TELLIX_KILL_AFTER_WRITES
  GTEST_SKIP() << "the sanitizers' runtime takes write() before a preloaded library";
#else
  fs::create_directory(Path("images"));
  for (int i = 0; i < 12; ++i)
    test_pictures::Save(test_pictures::Picture(640, 480, {{160, 240, 100 + i}, {460, 240, 120}}),
                        Path("images") / ("leaf " + std::to_string(100 + i) + ".png"));
  const std::vector<std::string> trace = {
      "trace", Path("images").string(), "--channel", "g", "--threshold", "128", "--scale", "none"};
  std::vector<std::string> whole = trace;
  whole.insert(whole.end(), {"-o", Path("whole.chc").string()});
  ChildProcess complete(TELLIX_PROGRAM, whole, {{"TEMP", Path("temp").string()}}, Path("logs"));
  ASSERT_EQ(complete.Wait(), 0) << complete.Err();
  const std::string records = ReadWholeFile(Path("whole.chc"));
  ASSERT_GT(records.size(), 12 * 2 * 1000u) << "records of a thousand bytes and more";

  const fs::path output = Path("out/out.chc");
  const std::string before = "earlier 1 2 3 4 0 2 4 6 -1\r\n";
  std::vector<std::string> appending = trace;
  appending.insert(appending.end(), {"-o", output.string(), "--append"});
  for (const int writes : {1, 2, 7}) {
    SCOPED_TRACE(writes);
    WriteWholeFile(output, before);
    ChildProcess tellix(TELLIX_PROGRAM, appending,
                        {{"TEMP", Path("temp").string()},
                         {"LD_PRELOAD", TELLIX_KILL_AFTER_WRITES},
                         {"TELLIX_KILL_AFTER_WRITES", std::to_string(writes)},
                         {"TELLIX_KILL_SUFFIX", "/out/out.chc"}},
                        Path("logs"));
    const int status = tellix.Wait();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << tellix.Err();
    const std::string text = ReadWholeFile(output);
    ASSERT_EQ(text.substr(0, before.size()), before);
    const std::string added = text.substr(before.size());
    EXPECT_GE(added.size(), 1000u);
    EXPECT_LT(added.size(), records.size());
    EXPECT_EQ(added, records.substr(0, added.size()));
    EXPECT_EQ(added.substr(added.size() - 2), "\r\n") << "the last record is whole";
  }
#endif
}

}  // namespace
}  // namespace tellix
