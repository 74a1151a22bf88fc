/*
 * Sets up the application-wide state before the window exists, then runs the event loop.
 */
#include "viewers/viewer_main.h"

#include <QApplication>

#include "ui/qt_number_locale.h"
#include "viewers/main_form.h"
#include "viewers/viewer_font.h"

namespace tellix {

void SetApplicationTitle(const ViewerProgram& program) {
  QCoreApplication::setApplicationName(QString::fromLatin1(program.names().programName));
}

int RunViewer(int argc, char** argv, std::unique_ptr<ViewerProgram> program) {
  QApplication app(argc, argv);
  UseCNumericLocale();
  UseProgramFont(ViewerFont());
  // Must come before the move below, which leaves `program` null.
  SetApplicationTitle(*program);
  TMainForm1 form(std::move(program));
  form.show();
  // QApplication has already taken out the options it recognises, so element 1 is the first one
  // left.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) form.OpenFile(arguments[1]);
  return app.exec();
}

}  // namespace tellix
