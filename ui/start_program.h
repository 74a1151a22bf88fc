// Starts another program and does not wait for it.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

namespace tellix {

// Runs `program` (a path, or a name looked up on PATH) with `arguments`, each
// passed to it unchanged as one argument: no shell ever sees them, so spaces
// and shell characters in file names are safe. False when it cannot start.
bool StartProgram(const QString& program, const QStringList& arguments);

// The same for a program that hands the file on and ends, as the desktop's
// opener does: `failed` is called, with what the program wrote on its error
// output, when it cannot start or ends with a failure (the opener found no
// program for the file), so the user is told in the window rather than on
// a terminal. `owner` keeps the watch; a starter a test installed is used as
// it is.
void StartHandingOn(const QString& program, const QStringList& arguments, QObject* owner,
                    const std::function<void(const QString& why)>& failed);

// What StartProgram does. A test installs one that records the starts
// (ui/testing/recorded_program_starts.h); an empty starter restores the
// real one. Returns the starter installed before.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

}  // namespace tellix
