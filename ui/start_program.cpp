/*
 * Hands each start to the installed starter, or to a detached QProcess when none is installed.
 */
#include "ui/start_program.h"

#include <QProcess>

namespace tellix {
namespace {

ProgramStarter& InstalledStarter() {
  static ProgramStarter starter;
  return starter;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments) {
  if (const ProgramStarter& starter = InstalledStarter()) return starter(program, arguments);
  return QProcess::startDetached(program, arguments);
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  // Taken out before the assignment below, which would otherwise destroy the starter to be
  // returned.
  ProgramStarter previous = std::move(InstalledStarter());
  InstalledStarter() = std::move(starter);
  return previous;
}

}  // namespace tellix
