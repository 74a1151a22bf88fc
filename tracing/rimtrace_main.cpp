// rimtrace: traces the outlines of the objects of a batch of images into a
// chain code file, one image at a time, step by step under the user's eye.
#include <QApplication>

#include <iostream>

#include "tracing/main_form.h"
#include "tracing/program_identity.h"
#include "ui/program_options.h"
#include "ui/qt_number_locale.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kRimtraceProgram, argc, argv, std::cout))
    return *answered;
  QApplication app(argc, argv);
  tellix::UseCNumericLocale();
  tellix::UseProgramFont(tellix::WindowFont());
  QApplication::setApplicationName(tellix::rimtrace::kIdentity.applicationTitle);

  tellix::rimtrace::TMainForm form;
  if (form.exitCode()) return *form.exitCode();
  form.show();
  return QApplication::exec();
}
