// Names that must not outlive the process when an interrupt, a terminate or
// a hang-up ends it (SIGINT, SIGTERM, SIGHUP): a temporary file or folder is
// registered while it exists, and the signal removes what is registered
// before the process ends as the signal would have ended it. SIGKILL cannot
// be caught; only a file that never had a name (TemporaryFile) survives that.
#pragma once

#include <string>

namespace tellix {

// Registers `path` (a file, or an empty folder once its files are gone:
// files are removed before folders). At most a few dozen at a time; false
// when no place is left, and the name is then not removed by a signal.
bool RemoveOnSignal(const std::string& path, bool folder = false);

// Forgets `path`: it was removed, renamed or is to stay.
void KeepOnSignal(const std::string& path);

}  // namespace tellix
