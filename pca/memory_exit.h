// How the score and contour libraries end the process when memory runs out:
// a message on the standard error stream and exit status 1, as their callers
// expect. Every allocation of theirs that can fail goes through here.
#pragma once

#include <new>

namespace tellix {

inline constexpr const char* kVectorMemoryText = "insufficent memory available";
inline constexpr const char* kMatrixMemoryText = "insufficient memory available";

// What could not be allocated: the flag array ends the process without a
// message, the other vectors and the matrix each with their own text.
enum class MemoryUse { Flags, Vector, Matrix };

[[noreturn]] void ExitOutOfMemory(MemoryUse use);

// Runs `work` and turns a failed allocation inside it into ExitOutOfMemory.
template <typename Work>
auto ExitIfOutOfMemory(MemoryUse use, Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory(use);
  }
}

}  // namespace tellix
