// Grabs the chain coder's window to PNG for the walk-through: chooses IMAGE
// in its file selection dialog, walks the steps with the starting settings
// up to the labeling, zooms out to show the whole image, and saves the
// window and the chain code window.
//
//   grab_rimtrace IMAGE OUT.png CHAIN_WINDOW.png
#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <cstdio>

#include "tracing/chain_code_form.h"
#include "tracing/main_form.h"
#include "tracing/program_identity.h"
#include "tracing/select_files_dlg.h"
#include "ui/qt_number_locale.h"
#include "ui/testing/scoped_app_dialogs.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: grab_rimtrace IMAGE OUT.png CHAIN_WINDOW.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::rimtrace::kIdentity.applicationTitle);
  const QFileInfo image(QString::fromLocal8Bit(argv[1]));
  tellix::ScriptedDialogs dialogs;
  tellix::ScopedAppDialogs scopedDialogs(dialogs);
  tellix::ScopedModalRunner runner([&](QDialog& dialog) {
    auto* select = dynamic_cast<tellix::rimtrace::TdlgSelectFiles*>(&dialog);
    if (!select) return static_cast<int>(QDialog::Rejected);
    select->SetFolder(image.absolutePath());
    for (auto* item : select->SrcList->findItems(image.fileName(), Qt::MatchExactly))
      item->setSelected(true);
    select->IncludeBtn->click();
    select->OKBtn->click();
    return dialog.result();
  });
  tellix::rimtrace::TMainForm form;
  form.show();
  form.SelectImageFiles1->trigger();
  form.btLoadImage->click();
  for (QPushButton* step : {form.btGrayScale, form.btMakeHisto, form.btBinarizeImage,
                            form.btEroDilFilter, form.btLabelingObject})
    step->click();
  // Zoomed out so that the whole sheet shows.
  form.ZoomOut1->trigger();
  form.ZoomOut1->trigger();
  app.processEvents();
  const bool saved = form.grab().save(QString::fromLocal8Bit(argv[2])) &&
                     form.fmChainCode()->grab().save(QString::fromLocal8Bit(argv[3]));
  return saved ? 0 : 1;
}
