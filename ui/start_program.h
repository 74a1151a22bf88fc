// Starts another program and does not wait for it.
#pragma once

#include <QString>
#include <QStringList>

namespace tellix {

// Runs `program` (a path, or a name looked up on PATH) with `arguments`, each
// passed to it unchanged as one argument: no shell ever sees them, so spaces
// and shell characters in file names are safe. False when it cannot start.
bool StartProgram(const QString& program, const QStringList& arguments);

}  // namespace tellix
