// The files the analysis program checks and starts.
#pragma once

#include <QString>

namespace tellix::tavoro {

// Whether an output chosen in a save dialog names `input`, also through a
// link or another spelling: a command never replaces a file it reads.
bool IsSameFile(const QString& output, const QString& input);

// Pagette: "pagette" next to this program's executable, else the one on
// PATH.
QString PagetteProgram();

}  // namespace tellix::tavoro
