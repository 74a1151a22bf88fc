/*
 * Launches programs either through an installed starter or, when that is empty, through QProcess.
 * Both start functions consult the one starter held by InstalledStarter, which SetProgramStarter
 * swaps.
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

void StartHandingOn(const QString& program, const QStringList& arguments, QObject* owner,
                    const std::function<void(const QString& why)>& failed) {
  if (const ProgramStarter& starter = InstalledStarter()) {
    if (!starter(program, arguments)) failed({});
    return;
  }
  // As a child of `owner` the process object is destroyed with it, which ends the watch.
  auto* process = new QProcess(owner);
  process->setProcessChannelMode(QProcess::SeparateChannels);
  QObject::connect(process, &QProcess::errorOccurred, owner,
                   [process, failed](QProcess::ProcessError error) {
                     // A crash also emits finished, which reports it; only a failed start never
                     // gets that far, so handling just this error keeps `failed` to one call.
                     if (error != QProcess::FailedToStart) return;
                     failed(process->errorString());
                     // Deferred, since the process is still emitting this signal.
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::finished, owner,
                   [process, failed](int exitCode, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || exitCode != 0)
                       failed(QString::fromLocal8Bit(process->readAllStandardError()).trimmed());
                     process->deleteLater();
                   });
  // Started last, so that both handlers are connected before a failure can be signalled.
  process->start(program, arguments);
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  ProgramStarter previous = std::move(InstalledStarter());
  InstalledStarter() = std::move(starter);
  return previous;
}

}  // namespace tellix
