// Grabs the converter's window to PNG for the walk-through: starts a job on
// CHAIN_FILE through the start-up dialog (the descriptors go to a file in a
// private folder that is removed again), shows the first object and saves
// the window.
//
//   grab_harmonex CHAIN_FILE OUT.png
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "converter/ini_dlg.h"
#include "converter/main_form.h"
#include "converter/program_identity.h"
#include "formats/files/private_folder.h"
#include "ui/qt_number_locale.h"
#include "ui/testing/scoped_modal_runner.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grab_harmonex CHAIN_FILE OUT.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::harmonex::kIdentity.applicationTitle);
  tellix::PrivateFolder folder("grab_harmonex_");
  tellix::ScopedModalRunner runner([&](QDialog& dialog) {
    auto& ini = dynamic_cast<tellix::harmonex::TIniDlg&>(dialog);
    ini.edChcFile->setText(QString::fromLocal8Bit(argv[1]));
    ini.edNefFile->setText(QString::fromStdString((folder.path() / "grab.nef").string()));
    ini.findChild<QPushButton*>("OKBtn")->click();
    return ini.result();
  });
  tellix::harmonex::TMainForm form{QString()};
  form.show();
  form.findChild<QPushButton*>("btStart")->click();
  app.processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
