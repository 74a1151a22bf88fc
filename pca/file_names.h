// The file names the analysis program proposes and completes.
#pragma once

#include <QString>

namespace tellix::tavoro {

// `path` with its extension (from the last "." of the file name) replaced by
// `extension` (".pcr"), or with it added when the name has none. Empty for
// an empty path.
QString WithExtension(const QString& path, const QString& extension);

// `name` as chosen in a save dialog, with `extension` added when the file
// name has no extension of its own.
QString WithDefaultExtension(const QString& name, const QString& extension);

// Whether an output chosen in a save dialog names `input`, also through a
// link or another spelling: a command never replaces a file it reads.
bool IsSameFile(const QString& output, const QString& input);

// Pagette: "pagette" next to this program's executable, else the one on
// PATH.
QString PagetteProgram();

}  // namespace tellix::tavoro
