// Every command's argument errors, in one table, and the program's own.
#include "cli/arguments.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>

#include "cli/command_table.h"
#include "cli/contours_command.h"
#include "cli/efa_command.h"
#include "cli/pca_command.h"
#include "cli/scores_command.h"
#include "cli/testing/refused_command.h"
#include "test_support/result_fixtures.h"

// POSIX leaves it to the program to declare this; RunProgram passes it on so that the child gets
// the test's own environment.
extern char** environ;

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Serves two kinds of test: those that call a command's function in this process, and those that
// start the built program and read its error stream. The input path and the result path are set
// when the fixture is constructed, before SetUp runs the analysis that needs both.
class CommandArguments : public test_results::ResultFiles {
 protected:
  // A result file of P = 5 analysed coefficients, and its NEF file.
  void SetUp() override { ASSERT_EQ(Analyse(nef_, result_, 2, FirstHarmonicFlags(2)), 0); }

  // The program itself, with `args`: its exit status, and what it wrote to
  // the error stream in `err`.
  int RunProgram(std::vector<std::string> args, std::string& err,
                 const fs::path& program = TELLIX_PROGRAM) {
    // By convention the first argument is the program's own path. `args` is a copy, so the
    // caller's list stays as it was.
    args.insert(args.begin(), program.string());
    std::vector<char*> argv;
    // The loop variable is a reference because argv must point into `args` itself, which is not
    // changed again before the spawn; pointers into a copy would dangle.
    for (std::string& arg : args) argv.push_back(arg.data());
    // The null pointer marks the end of the argument list for posix_spawn.
    argv.push_back(nullptr);
    const fs::path errors = Path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is dropped, as only the error stream is compared.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // O_TRUNC matters when a test runs the program twice: both runs use this file, and a shorter
    // second message would otherwise keep the tail of the first.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // An exit status lies between 0 and 255, so -1 cannot be taken for one.
    if (spawned != 0) return -1;
    int status = 0;
    // The child must have ended before the file is read, or its message might be incomplete.
    waitpid(pid, &status, 0);
    err = ReadWholeFile(errors);
    // A child killed by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const fs::path nef_ = WriteNef("in.nef", 2, test_results::RandomObjects(10, 2, 7));
  const fs::path result_ = Path("in.pcr");
};

// Each case holds a label, the command's function, its arguments, the expected status and the
// expected message. The limit of --components in scores and contours is the 5 coefficients of the
// fixture's result file, and a bad value there gives status 1; the fixed limits of efa and pca
// give 2.
TEST_F(CommandArguments, EveryCommandRefusesWhatItCannotTake) {
  const std::string n = nef_.string(), r = result_.string(), out = Path("out").string();
  const std::string chc = Path("in.chc").string();
  // With two bad values, "--jobs 0" stands first but --harmonics is the one named: the order of
  // the command's lookups decides, not that of the words. "3 " is refused for its trailing space,
  // which from_chars does not consume. The texts for unknown options stop before the hint about
  // "--" that Parse appends.
  const RefusedCommand kCases[] = {
      {"efa, a number with letters",
       RunEfa,
       {chc, "-o", out, "--harmonics", "12x"},
       2,
       "tellix efa: --harmonics must be a whole number from 1 to 99, not \"12x\""},
      {"efa, a number with letters after =",
       RunEfa,
       {chc, "-o", out, "--max-codes=5k"},
       2,
       "tellix efa: --max-codes must be a whole number from 1 to 100000000, not \"5k\""},
      {"efa, two bad values: one is named",
       RunEfa,
       {chc, "-o", out, "--jobs", "0", "--harmonics", "x"},
       2,
       "tellix efa: --harmonics must be a whole number from 1 to 99, not \"x\""},
      {"efa, a flag with a value",
       RunEfa,
       {chc, "-o", out, "--half-turn=1"},
       2,
       "tellix efa: --half-turn takes no value"},
      {"efa, another flag with a value",
       RunEfa,
       {chc, "-o", out, "--keep-going=yes"},
       2,
       "tellix efa: --keep-going takes no value"},
      {"efa, no value",
       RunEfa,
       {chc, "-o", out, "--harmonics"},
       2,
       "tellix efa: --harmonics needs a value"},
      {"efa, no output", RunEfa, {chc, "-o"}, 2, "tellix efa: -o needs a value"},
      {"efa, an unknown option",
       RunEfa,
       {chc, "-o", out, "--frobnicate"},
       2,
       "tellix efa: unknown option --frobnicate"},
      {"pca, a number with letters",
       RunPca,
       {n, "-o", out, "--harmonics", "2x"},
       2,
       "tellix pca: --harmonics must be a whole number from 1 to 99, not \"2x\""},
      {"pca, a flag with a value",
       RunPca,
       {n, "-o", out, "--correlation=1"},
       2,
       "tellix pca: --correlation takes no value"},
      {"pca, no value",
       RunPca,
       {n, "-o", out, "--coefficients"},
       2,
       "tellix pca: --coefficients needs a value"},
      {"pca, an unknown option",
       RunPca,
       {n, "-o", out, "--frobnicate"},
       2,
       "tellix pca: unknown option --frobnicate"},
      {"scores, a number with letters",
       RunScores,
       {n, r, "-o", out, "--components", "2x"},
       1,
       "tellix scores: --components must be a whole number from 1 to 5, not \"2x\""},
      {"scores, a number with letters after =",
       RunScores,
       {n, r, "-o", out, "--components=3 "},
       1,
       "tellix scores: --components must be a whole number from 1 to 5, not \"3 \""},
      {"scores, no value",
       RunScores,
       {n, r, "-o", out, "--components"},
       2,
       "tellix scores: --components needs a value"},
      {"scores, an unknown option",
       RunScores,
       {n, r, "-o", out, "--frobnicate"},
       2,
       "tellix scores: unknown option --frobnicate"},
      {"contours, a number with letters",
       RunContours,
       {r, "-o", out, "--components", "1x"},
       1,
       "tellix contours: --components must be a whole number from 1 to 5, not \"1x\""},
      {"contours, no value", RunContours, {r, "-o"}, 2, "tellix contours: -o needs a value"},
      {"contours, an unknown option",
       RunContours,
       {r, "-o", out, "--frobnicate"},
       2,
       "tellix contours: unknown option --frobnicate"},
  };
  for (const auto& c : kCases) ExpectRefused(c, out);
}

// These mistakes belong to no single command, so the program itself is run; its messages begin
// with "tellix:" and no command name.
TEST_F(CommandArguments, AnUnknownOrMissingCommandIsAUsageError) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } kCases[] = {
      {{"frobnicate", "in.chc"}, "tellix: unknown command frobnicate\nusage: tellix COMMAND"},
      {{"help", "frobnicate"}, "tellix: unknown command frobnicate\nusage: tellix COMMAND"},
      {{"help", "pca", "efa"}, "tellix: help takes one command\nusage: tellix COMMAND"},
      {{}, "tellix: a command is needed\nusage: tellix COMMAND"},
  };
  for (const auto& c : kCases) {
    // Names the case in a failure, since the same two checks serve them all.
    SCOPED_TRACE(c.message);
    std::string err;
    EXPECT_EQ(RunProgram(c.args, err), 2);
    // Only the beginning is compared, so the usage text may go on after its first words. A message
    // shorter than expected fails the comparison without an exception, as substr cuts the length
    // to what is there.
    EXPECT_EQ(err.substr(0, c.message.size()), c.message) << err;
  }
}

// A program whose module of drawing commands is missing says so for those
// commands and runs the others.
TEST_F(CommandArguments, WithoutItsModuleTheProgramRunsTheCommandsThatDoNotDraw) {
  // Two steps up from the program: build/bin/tellix gives build, whose lib folder holds the
  // libraries.
  const fs::path built = fs::path(TELLIX_PROGRAM).parent_path().parent_path();
  // The same pair of folders is set up in the test's own directory, with a lib that lacks just the
  // drawing module.
  const fs::path bin = Path("bin"), lib = Path("lib");
  fs::create_directories(bin);
  fs::create_directories(lib);
  // A real copy, while the libraries are only linked: a link to the program could be resolved back
  // to the built tree.
  fs::copy_file(TELLIX_PROGRAM, bin / "tellix");
  // The libraries under every name (libpixolen.so, .so.1, .so.1.3).
  for (const auto& entry : fs::directory_iterator(built / "lib"))
    if (entry.path().filename().string().find(".so") != std::string::npos &&
        entry.path().filename() != kDrawingModule)
      fs::create_symlink(entry.path(), lib / entry.path().filename());

  std::string err;
  // Status 1 and not 2, because the command line itself is in order and the loading is what fails.
  EXPECT_EQ(RunProgram({"pages", "in.pcc", "-o", "out.pdf"}, err, bin / "tellix"), 1);
  // canonical resolves symbolic links in the temporary path, since the program is expected to
  // print the resolved one. The text stops at the colon, leaving the reason that follows
  // unchecked.
  const std::string expected = "tellix: the commands that draw cannot be loaded (" +
                               (fs::canonical(lib) / kDrawingModule).string() + ": ";
  // rfind from position 0 can match only at the very start, which makes this a test for a prefix.
  EXPECT_EQ(err.rfind(expected, 0), 0u) << err;
  // contours does not draw, so it must still succeed in the same tree, on the result file that
  // SetUp made.
  EXPECT_EQ(RunProgram({"contours", result_.string(), "-o", Path("out.pcc").string()}, err,
                       bin / "tellix"),
            0)
      << err;
}

}  // namespace
}  // namespace tellix
