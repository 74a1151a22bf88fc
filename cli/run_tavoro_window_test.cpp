// A sample through `tellix run` and its descriptors through the analysis
// program's window: the window's result file holds the run's numbers, line
// for line; only the time of the analysis differs.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_command.h"
#include "tavoro/main_form.h"
#include "tavoro/tavoro_dlg.h"
#include "test_support/scoped_variable.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "tools/sample_images/sample_set.h"
#include "ui/testing/recorded_program_starts.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The file's lines, the value after "DateTime" left out.
std::vector<std::string> LinesWithoutTime(const fs::path& path) {
  std::istringstream in(ReadWholeFile(path));
  std::vector<std::string> lines;
  // getline drops the line feed but keeps the carriage return, which is why the comparison below
  // is with "DateTime\r".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "DateTime\r") lines[i + 1] = "(the time)";
  return lines;
}

TEST(RunAndWindows, TheAnalysisWindowWritesTheRunsResult) {
  TempFolder folder;
  ASSERT_EQ(samples::WriteSample(folder.Path("two"), {2, 1200, 900, false}).message(), "");
  std::ostringstream out, err;
  const std::vector<std::string> args = {folder.Path("two").string(), "-o",
                                         folder.Path("out").string()};
  ASSERT_EQ(RunPipeline(args, out, err), 0) << err.str();
  const fs::path nef = folder.Path("out/two.nef");
  const fs::path result = folder.Path("window.pcr");

  // The program keeps its request file in the temporary folder.
  fs::create_directory(folder.Path("temp"));
  const ScopedVariable temp("TEMP", folder.Path("temp").string());
  ScriptedDialogs dialogs;
  ScopedAppDialogs scopedDialogs(dialogs);
  RecordedProgramStarts starts;
  ScopedModalRunner runner([](QDialog& dialog) {
    auto* analysis = dynamic_cast<tavoro::TTavoroDlg*>(&dialog);
    if (!analysis) {
      ADD_FAILURE() << "another dialog than the analysis: " << dialog.windowTitle().toStdString();
      return static_cast<int>(QDialog::Rejected);
    }
    analysis->OKBtn->click();
    return dialog.result();
  });
  {
    tavoro::TMainForm form;
    form.show();
    dialogs.QueueOpenFileName(QString::fromStdString(nef.string()));
    form.btOpen->click();
    dialogs.QueueSaveFileName(QString::fromStdString(result.string()));
    form.btAnalTavoro->click();
  }
  EXPECT_TRUE(dialogs.messages().empty());
  const auto window = LinesWithoutTime(result), run = LinesWithoutTime(folder.Path("out/two.pcr"));
  ASSERT_GT(run.size(), 100u);
  EXPECT_TRUE(window == run);
}

}  // namespace
}  // namespace tellix
