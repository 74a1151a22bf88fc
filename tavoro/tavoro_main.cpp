// tavoro: principal component analysis of a NEF file's outlines, with the
// display and report of its result, scores and contours.
#include <QApplication>

#include <iostream>

#include "tavoro/main_form.h"
#include "tavoro/program_identity.h"
#include "ui/program_options.h"
#include "ui/qt_number_locale.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kTavoroProgram, argc, argv, std::cout))
    return *answered;
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::tavoro::kIdentity.applicationTitle);
  tellix::tavoro::TMainForm form;
  form.show();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) form.OpenFile(arguments[1]);
  return QApplication::exec();
}
