// Harmonex killed in the middle of a job, under the C locale and under a
// comma-decimal one: every record saved before is in the .nef file, whole,
// and the file is the one `tellix efa` writes for those objects.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/efa_command.h"
#include "converter/ini_dlg.h"
#include "converter/main_form.h"
#include "formats/chain_record.h"
#include "formats/test_chains.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"

namespace tellix::harmonex {
namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 5;
constexpr int kSaved = 3;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteChains(const fs::path& path, int count) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 1; i <= count; ++i)
    AppendChainRecord(out, {"leaf_" + std::to_string(i),
                            {"10", "20", "0.000000E+00", "30"},
                            test_chains::Shifted(test_chains::kBlob, i)});
}

// The child: the program's window on `chains`, a job started and kSaved
// objects saved; then it tells the parent and waits to be killed.
[[noreturn]] void SaveThenWait(const fs::path& chains, const fs::path& nef, const char* locale,
                               int tell) {
  setenv("LC_ALL", locale, 1);
  int argc = 1;
  char name[] = "harmonex";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);  // takes the C library's locale from LC_ALL
  ScriptedDialogs dialogs;
  ScopedAppDialogs scoped(dialogs);
  ScopedModalRunner runner([&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("edChcFile")->setText(QString::fromStdString(chains.string()));
    dialog.findChild<QLineEdit*>("edNefFile")->setText(QString::fromStdString(nef.string()));
    dialog.findChild<QPushButton*>("OKBtn")->click();
    return dialog.result();
  });
  TMainForm form{QString()};
  form.findChild<QPushButton*>("btStart")->click();
  for (int i = 0; i < kSaved; ++i) form.findChild<QPushButton*>("btSave")->click();
  const char saved = dialogs.messages().empty() ? 'S' : 'M';
  if (write(tell, &saved, 1) != 1) _exit(3);
  for (;;) pause();
}

TEST(KilledJob, KeepsEveryRecordSavedBeforeWhole) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  const fs::path chains = folder / "in.chc", first = folder / "first.chc";
  WriteChains(chains, kObjects);
  WriteChains(first, kSaved);
  std::ostringstream ignored;
  ASSERT_EQ(RunEfa(std::vector<std::string>{first.string(), "-o", (folder / "efa.nef").string()},
                   ignored, ignored),
            0);
  const std::string expected = Read(folder / "efa.nef");

  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    if (!std::setlocale(LC_ALL, locale)) {
      ADD_FAILURE() << locale << " is not installed (scripts/setup generates it)";
      continue;
    }
    std::setlocale(LC_ALL, "C");
    const fs::path nef = folder / (std::string(locale) + ".nef");
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    if (child == 0) SaveThenWait(chains, nef, locale, pipes[1]);
    close(pipes[1]);
    char saved = 0;
    EXPECT_EQ(read(pipes[0], &saved, 1), 1);
    close(pipes[0]);
    EXPECT_EQ(saved, 'S') << "the job showed a message";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Read(nef), expected);
  }
}

}  // namespace
}  // namespace tellix::harmonex
