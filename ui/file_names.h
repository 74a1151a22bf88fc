// The file names the windows take from their dialogs, propose in their save
// dialogs and complete after them. A file name's extension runs from its last "."; a name that
// starts with its only "." (a hidden file) has none.
#pragma once

#include <filesystem>

#include <QString>

namespace tellix {

// `path` with its extension replaced by `extension` (".pcr"), or with it
// added when the name has none. Empty for an empty path.
QString WithExtension(const QString& path, const QString& extension);

// `name` as chosen in a save dialog, with `extension` added when the file
// name has no extension of its own.
QString WithDefaultExtension(const QString& name, const QString& extension);

// The path of a name from a dialog or the command line, in the file
// system's own encoding.
std::filesystem::path LocalPath(const QString& name);

}  // namespace tellix
