// pagette [file.pcc]: lays out the principal component contours of a .pcc
// file on pages, shows them and prints them.
#include <QApplication>

#include <iostream>

#include "printing/main_form.h"
#include "printing/program_icon.h"
#include "printing/program_identity.h"
#include "ui/program_options.h"
#include "ui/qt_number_locale.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kPagetteProgram, argc, argv, std::cout))
    return *answered;
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::pagette::kIdentity.applicationTitle);
  QApplication::setWindowIcon(tellix::pagette::PagetteIcon());

  tellix::pagette::TMainForm form;
  form.Start(QApplication::arguments().mid(1));
  return QApplication::exec();
}
