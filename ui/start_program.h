// Starts another program and does not wait for it.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace tellix {

// Runs `program` (a path, or a name looked up on PATH) with `arguments`, each
// passed to it unchanged as one argument: no shell ever sees them, so spaces
// and shell characters in file names are safe. False when it cannot start.
bool StartProgram(const QString& program, const QStringList& arguments);

// What StartProgram does. A test installs one that records the starts
// (ui/testing/recorded_program_starts.h); an empty starter restores the
// real one. Returns the starter installed before.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

}  // namespace tellix
