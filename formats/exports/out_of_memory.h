// How the suite's C libraries end the process when memory cannot be had, as
// their callers expect: a line on the standard error stream and status 1.
#pragma once

namespace tellix {

inline constexpr const char* kOutOfMemoryText = "insufficient memory available";

// Writes `text` and a line end to the standard error stream (nothing when
// `text` is null) and exits with status 1. Allocates nothing: memory is what
// ran out.
[[noreturn]] void ExitOutOfMemory(const char* text = kOutOfMemoryText);

}  // namespace tellix
