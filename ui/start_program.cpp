#include "ui/start_program.h"

#include <QProcess>

namespace tellix {

bool StartProgram(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

}  // namespace tellix
