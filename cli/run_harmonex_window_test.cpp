// One sample image through `tellix run` and through the converter window:
// the window, saving every object of the run's chain code file, writes the
// run's NEF file byte for byte.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <sstream>

#include "cli/run_command.h"
#include "converter/ini_dlg.h"
#include "converter/main_form.h"
#include "formats/chain_record.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"
#include "tools/sample_images/sample_set.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

TEST(RunAndWindows, TheConverterWindowWritesTheRunsDescriptors) {
  TempFolder folder;
  ASSERT_EQ(samples::WriteSample(folder.Path("all"), {1, 1200, 900, false}).message(), "");
  std::ostringstream out, err;
  // Without --name the outputs would be called after the image folder, "all"; with it they are
  // one.chc and one.nef, the names read below.
  const std::vector<std::string> args = {folder.Path("all").string(), "-o",
                                         folder.Path("out").string(), "--name", "one"};
  ASSERT_EQ(RunPipeline(args, out, err), 0) << err.str();
  const fs::path chains = folder.Path("out/one.chc");
  const fs::path nef = folder.Path("window.nef");

  ScriptedDialogs dialogs;
  ScopedAppDialogs scopedDialogs(dialogs);
  // Stands ready before the form's start button opens the dialog. The cast is to a reference, so
  // any other dialog throws std::bad_cast instead of being filled in.
  ScopedModalRunner runner([&](QDialog& dialog) {
    auto& ini = dynamic_cast<harmonex::TIniDlg&>(dialog);
    ini.edChcFile->setText(QString::fromStdString(chains.string()));
    ini.edNefFile->setText(QString::fromStdString(nef.string()));
    ini.findChild<QPushButton*>("OKBtn")->click();
    return ini.result();
  });
  {
    // The form is destroyed at the end of this block, before its output is compared.
    harmonex::TMainForm form{QString()};
    form.findChild<QPushButton*>("btStart")->click();
    std::ifstream in(chains, std::ios::binary);
    TextReader reader(in);
    ChainRecord record;
    // Counting the records gives the number of clicks, as each click on btSave saves one object:
    // four records need four clicks, and a click too few would leave the NEF file short.
    int objects = 0;
    while (ReadChainRecord(reader, record) == ChainReadResult::RecordRead) ++objects;
    ASSERT_GE(objects, 4);
    for (int i = 0; i < objects; ++i) form.findChild<QPushButton*>("btSave")->click();
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files whole.
  EXPECT_TRUE(ReadWholeFile(nef) == ReadWholeFile(folder.Path("out/one.nef")));
}

}  // namespace
}  // namespace tellix
