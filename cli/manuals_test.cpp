// The manual pages and the bash completion the build makes from the
// commands' tables: each page renders without a warning and shows every
// command and option; the completion offers the commands, a command's
// options, a value's choices and the files an operand takes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "cli/command_list.h"
#include "cli/testing/child_process.h"
#include "formats/files/private_folder.h"
#include "ui/program_options.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

const fs::path kShare = TELLIX_SHARE;

class Manuals : public ::testing::Test {
 protected:
  // The program's standard output, and its error stream in `err`; fails the
  // test unless it exits with 0.
  std::string Run(const fs::path& program, const std::vector<std::string>& args, std::string& err) {
    testing::ChildProcess child(program, args, {{"LC_ALL", "C"}, {"MANWIDTH", "100"}},
                                folder_.path(), folder_.path());
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program << " " << args.back();
    err = child.Err();
    return child.Out();
  }

  std::string Rendered(const std::string& page) {
    std::string err;
    const std::string text =
        Run("/usr/bin/man", {"--warnings", "-l", (kShare / "man/man1" / page).string()}, err);
    EXPECT_EQ(err, "") << page;
    return text;
  }

  // What the completion of tellix offers for `line`, the word being
  // completed last: one word a line.
  std::string Completed(const std::string& line) {
    const std::string script = "source '" +
                               (kShare / "bash-completion/completions/tellix").string() +
                               "'\nCOMP_WORDS=(" + line +
                               ")\nCOMP_CWORD=$((${#COMP_WORDS[@]}-1))\n"
                               "_tellix\nprintf '%s\\n' \"${COMPREPLY[@]}\" | sort\n";
    std::string err;
    const std::string offered = Run("/bin/bash", {"-c", script}, err);
    EXPECT_EQ(err, "") << line;
    return offered;
  }

  PrivateFolder folder_{"tellix_manuals_"};
};

TEST_F(Manuals, TellixsPageShowsEveryCommandAndOption) {
  const std::string page = Rendered("tellix.1");
  for (const CommandSpec* cmd : CommandSpecs()) {
    EXPECT_NE(page.find(Synopsis(*cmd)), std::string::npos) << cmd->name;
    for (const OptionSpec& option : AllOptions(*cmd))
      EXPECT_NE(page.find(option.name), std::string::npos) << cmd->name << " " << option.name;
  }
  EXPECT_NE(page.find("EXIT STATUS"), std::string::npos);
}

TEST_F(Manuals, EveryWindowProgramHasAPage) {
  for (const WindowProgramSpec* program : WindowPrograms()) {
    const std::string page = Rendered(std::string(program->name) + ".1");
    // The NAME line, whose end may wrap.
    const std::string name = std::string(program->name) + " - " + program->summary;
    EXPECT_NE(page.find(name.substr(0, 40)), std::string::npos) << program->name;
    EXPECT_NE(page.find("--version"), std::string::npos) << program->name;
  }
}

TEST_F(Manuals, CompletionOffersCommandsOptionsChoicesAndFiles) {
  std::string commands;
  for (const CommandSpec* cmd : CommandSpecs()) commands += std::string(cmd->name) + "\n";
  const std::string offered = Completed("tellix ''");
  for (const CommandSpec* cmd : CommandSpecs())
    EXPECT_NE(offered.find(std::string(cmd->name) + "\n"), std::string::npos) << cmd->name;
  EXPECT_EQ(Completed("tellix mo"), "morphospace\n");
  EXPECT_EQ(Completed("tellix help sc"), "scores\n");
  EXPECT_EQ(Completed("tellix trace --channel ''"), "b\ng\nr\n");
  EXPECT_EQ(Completed("tellix trace --scale-s"), "--scale-size\n");
  EXPECT_EQ(Completed("tellix run in --analysed"), "--analysed-harmonics\n");

  for (const char* name : {"a.chc", "b.CHC", "c.nef", "d.txt"})
    std::ofstream(folder_.path() / name);
  fs::create_directory(folder_.path() / "sub");
  // efa also reads outlines as coordinates, ImageJ's among them in .txt files.
  EXPECT_EQ(Completed("tellix efa ''"), "a.chc\nb.CHC\nd.txt\nsub\n");
  EXPECT_EQ(Completed("tellix efa a.chc -o ''"), "c.nef\nsub\n");
  EXPECT_EQ(Completed("tellix run ''"), "sub\n");
}

}  // namespace
}  // namespace tellix
