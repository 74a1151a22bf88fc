// A sample image through `tellix run` and through the chain coder's window,
// walked step by step with the settings a user starts with: the window
// writes the run's chain code file byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_command.h"
#include "test_support/scoped_variable.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "tools/sample_images/sample_set.h"
#include "tracing/main_form.h"
#include "tracing/select_files_dlg.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// QString::fromStdString takes the bytes as UTF-8.
QString Text(const fs::path& path) {
  return QString::fromStdString(path.string());
}

TEST(RunAndWindows, TheChainCoderWindowWritesTheRunsChainCodes) {
  TempFolder folder;
  const fs::path images = folder.Path("one");
  ASSERT_EQ(samples::WriteSample(images, {1, 1200, 900, false}).message(), "");
  std::ostringstream out, err;
  // Without --name the run's files are named after the image folder, hence out/one.chc at the end.
  const std::vector<std::string> args = {images.string(), "-o", folder.Path("out").string()};
  ASSERT_EQ(RunPipeline(args, out, err), 0) << err.str();

  // The program keeps its work files in the temporary folder.
  fs::create_directory(folder.Path("temp"));
  // Declared before the form, so the variable is set when the form is built and stays so until the
  // form is gone.
  const ScopedVariable temp("TEMP", folder.Path("temp").string());
  ScriptedDialogs dialogs;
  ScopedAppDialogs scopedDialogs(dialogs);
  const QString image = QString::fromStdString(samples::ImageName(1) + ".bmp");
  // The pointer cast gives null for any other dialog, which is then recorded as a failure and
  // rejected, so the walk does not wait for an answer.
  ScopedModalRunner runner([&](QDialog& dialog) {
    auto* select = dynamic_cast<rimtrace::TdlgSelectFiles*>(&dialog);
    if (!select) {
      ADD_FAILURE() << "another dialog than the file selection";
      return static_cast<int>(QDialog::Rejected);
    }
    select->SetFolder(Text(images));
    // ASSERT_EQ cannot stand here: it returns no value, and this lambda returns an int. The check
    // for an empty list therefore guards front().
    const auto items = select->SrcList->findItems(image, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1);
    if (!items.empty()) items.front()->setSelected(true);
    select->IncludeBtn->click();
    select->OKBtn->click();
    return dialog.result();
  });
  {
    rimtrace::TMainForm form;
    form.SelectImageFiles1->trigger();
    // The name must be queued before btSaveToFile, the last step, asks for it.
    dialogs.QueueSaveFileName(Text(folder.Path("window.chc")));
    form.btLoadImage->click();
    // The order is that of the work, from grey scale to saving. Clicking a disabled button does
    // nothing, so without the check a step that failed to enable the next would show only later,
    // as a missing or different file.
    for (QPushButton* step :
         {form.btGrayScale, form.btMakeHisto, form.btBinarizeImage, form.btEroDilFilter,
          form.btLabelingObject, form.btChainCoding, form.btSaveToFile}) {
      ASSERT_TRUE(step->isEnabled()) << step->objectName().toStdString();
      step->click();
    }
  }
  EXPECT_TRUE(dialogs.messages().empty());
  const std::string window = ReadWholeFile(folder.Path("window.chc"));
  // Guards against two empty or nearly empty files passing as equal.
  EXPECT_GE(std::count(window.begin(), window.end(), '\n'), 4);
  EXPECT_TRUE(window == ReadWholeFile(folder.Path("out/one.chc")));
}

}  // namespace
}  // namespace tellix
