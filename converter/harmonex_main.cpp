// harmonex [file.chc]: converts a chain code file into normalised elliptic
// Fourier descriptors, object by object, under the user's eye.
#include <QApplication>

#include <iostream>

#include "converter/main_form.h"
#include "converter/program_icon.h"
#include "converter/program_identity.h"
#include "ui/program_options.h"
#include "ui/qt_number_locale.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kHarmonexProgram, argc, argv, std::cout))
    return *answered;
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::harmonex::kIdentity.applicationTitle);
  QApplication::setWindowIcon(tellix::harmonex::HarmonexIcon());

  const QStringList arguments = QApplication::arguments();
  tellix::harmonex::TMainForm form(arguments.size() > 1 ? arguments[1] : QString());
  // Cancel in the start-up dialog ends the program before it shows a window.
  if (form.exitCode()) return *form.exitCode();
  QObject::connect(&form, &tellix::harmonex::TMainForm::programEnded, &app,
                   &QCoreApplication::exit);
  form.show();
  return QApplication::exec();
}
