// Every command's table, and the help and version the program makes of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <set>
#include <sstream>

#include "cli/command_list.h"
#include "cli/testing/child_process.h"
#include "formats/files/private_folder.h"
#include "tellix_version.h"
#include "ui/program_options.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Whether a name is an option's as users type it: "-o", "--min-size".
bool IsOptionName(const std::string& name) {
  // One dash and one letter: "-o" passes, "-1" and "--" do not.
  const bool shortName = name.size() == 2 && name[0] == '-' && std::isalpha(name[1]);
  // After the two dashes only lower-case letters and dashes may follow, so "--min-size" passes and
  // "--k2" does not.
  const bool longName =
      name.size() > 2 && name.rfind("--", 0) == 0 &&
      name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", 2) == std::string::npos;
  return shortName || longName;
}

TEST(CommandSpecs, EveryOptionIsNamedAndExplained) {
  for (const CommandSpec* cmd : CommandSpecs()) {
    SCOPED_TRACE(cmd->name);
    // Comparing the addresses also finds two commands of one name: the search stops at the first,
    // so the second would not find itself.
    EXPECT_EQ(FindCommandSpec(cmd->name), cmd);
    EXPECT_TRUE(*cmd->summary);
    std::set<std::string> names;
    // The command's own table is enough to search for repeats, since AllOptions adds a forwarded
    // option only when its name is not there yet.
    for (const OptionSpec& option : cmd->options)
      EXPECT_TRUE(names.insert(option.name).second) << option.name << " is declared twice";
    for (const OptionSpec& option : AllOptions(*cmd)) {
      SCOPED_TRACE(option.name);
      EXPECT_TRUE(IsOptionName(option.name));
      // AsksForHelp appends these two names to every command's options, so a table that declared
      // them would have them twice when it is parsed.
      EXPECT_NE(option.name, "--help");
      EXPECT_NE(option.name, "-h");
      EXPECT_TRUE(*option.help) << "an option needs a help line";
      // An empty value name starts with the terminating zero, so both a flag with a value name and
      // an option that takes a value without naming it fail here.
      EXPECT_EQ(option.takesValue, *option.value != '\0') << "a value needs a name, a flag none";
    }
    // A forwarded option is looked up by `as`, the name its target uses, which may differ from the
    // name the user types. Like Resolved, this searches only the target's own options, so an
    // option cannot be forwarded through a second command.
    for (const ForwardedOption& forwarded : cmd->forwarded) {
      bool known = false;
      for (const OptionSpec& option : forwarded.to->options) known |= option.name == forwarded.as;
      EXPECT_TRUE(known) << forwarded.name << ": " << forwarded.to->name << " has no "
                         << forwarded.as;
    }
  }
}

// Whitespace runs as one space: the text as a reader takes it in, however
// it is broken into lines.
std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string words, word;
  while (in >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}

TEST(CommandHelp, EveryLineFitsEightyColumnsAndKeepsEveryWord) {
  for (const CommandSpec* cmd : CommandSpecs()) {
    SCOPED_TRACE(cmd->name);
    std::ostringstream help;
    WriteHelp(*cmd, help);
    std::istringstream lines(help.str());
    // A line over 80 characters passes only when no space stands from position 30 on: it then ends
    // in one long word of the help column, which cannot be wrapped.
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.size() <= 80 || line.find(' ', 30) == std::string::npos) << line;
    const std::string words = Words(help.str());
    for (const OptionSpec& option : AllOptions(*cmd)) {
      // Rebuilt in the order WriteOptions prints, the help and then the default. Both sides go
      // through Words because a line may break anywhere, also between the two.
      std::string explained = option.help;
      if (*option.fallback) explained += std::string(" (default: ") + option.fallback + ")";
      EXPECT_NE(words.find(Words(explained)), std::string::npos) << option.name;
    }
  }
}

class ProgramHelp : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out, err;
  };

  Outcome Run(const std::vector<std::string>& args, const fs::path& program = TELLIX_PROGRAM) {
    // No display: a program that tried to open a window would fail.
    testing::ChildProcess child(program, args,
                                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                                folder_.path());
    const int status = child.Wait();
    // A child ended by a signal has no exit status. It gives -1, which no exit status equals, so a
    // crash cannot pass for an expected result.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, child.Out(), child.Err()};
  }

  // The test framework makes a new fixture for each test, so the runs of one test share this
  // folder and different tests do not.
  PrivateFolder folder_{"tellix_help_"};
};

TEST_F(ProgramHelp, EveryCommandListsEveryOptionOnStandardOutput) {
  for (const CommandSpec* cmd : CommandSpecs()) {
    SCOPED_TRACE(cmd->name);
    const Outcome help = Run({cmd->name, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Searching backwards from position 0 can match only at the start: the help must begin with
    // the usage line.
    EXPECT_EQ(help.out.rfind(UsageLine(*cmd), 0), 0u) << help.out;
    // The space after the name keeps a short option from being found in a longer one, as "--k"
    // would be in "--keep"; the two before it are the indent of WriteOptionLine.
    for (const OptionSpec& option : AllOptions(*cmd))
      EXPECT_NE(help.out.find("  " + option.name + " "), std::string::npos) << option.name;
    // The same text however it is asked for, also after operands.
    for (const std::vector<std::string>& asked : {std::vector<std::string>{cmd->name, "-h"},
                                                  {"help", cmd->name},
                                                  {cmd->name, "in.file", "--help"}})
      EXPECT_EQ(Run(asked).out, help.out) << asked.front() << " " << asked.back();
  }
}

TEST_F(ProgramHelp, TheProgramListsItsCommandsAndItsVersion) {
  for (const char* asked : {"--help", "-h", "help"}) {
    const Outcome help = Run({asked});
    EXPECT_EQ(help.status, 0) << asked;
    for (const CommandSpec* cmd : CommandSpecs())
      EXPECT_NE(help.out.find(std::string("\n  ") + cmd->name + " "), std::string::npos)
          << cmd->name;
  }
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tellix ") + kVersionText + "\n");
  // The full version text may say more than the version number but must begin with it.
  EXPECT_EQ(std::string(kVersionText).rfind(kVersion, 0), 0u);
}

TEST_F(ProgramHelp, EveryWindowProgramAnswersWithoutAWindow) {
  for (const WindowProgramSpec* cmd : WindowPrograms()) {
    SCOPED_TRACE(cmd->name);
    // The window programs are looked for by name in the folder that holds tellix itself.
    const fs::path program = fs::path(TELLIX_PROGRAM).parent_path() / cmd->name;
    for (const char* asked : {"--help", "-h"}) {
      const Outcome help = Run({asked}, program);
      EXPECT_EQ(help.status, 0);
      EXPECT_EQ(help.out.rfind(std::string("usage: ") + cmd->name, 0), 0u) << help.out;
      EXPECT_NE(help.out.find("--version"), std::string::npos);
    }
    const Outcome version = Run({"--version"}, program);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, VersionLine(cmd->name) + "\n");
  }
}

// A value that looks like an option is the value, not a request for help.
TEST_F(ProgramHelp, AnOptionsValueIsNoRequestForHelp) {
  // Here -o takes "--help" as its value, so the command runs and fails on the missing input. Taken
  // as a request, it would have printed the help on standard output and returned 0.
  const Outcome pca = Run({"pca", "missing.nef", "-o", "--help"});
  EXPECT_EQ(pca.status, 1);
  EXPECT_EQ(pca.out, "");
  EXPECT_NE(pca.err.find("missing.nef"), std::string::npos) << pca.err;
}

}  // namespace
}  // namespace tellix
