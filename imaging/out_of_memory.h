// What the imaging and bitmap libraries do when memory cannot be had: tell
// the standard error stream and end the process with status 1.
#pragma once

namespace tellix {

[[noreturn]] void ExitOutOfMemory();

}  // namespace tellix
