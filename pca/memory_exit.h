// How the score and contour libraries end the process when memory runs out
// while they read or compute: a message on the standard error stream and
// exit status 1, as their callers expect. Every allocation of theirs that
// can fail goes through here.
#pragma once

#include <new>

#include "formats/exports/out_of_memory.h"

namespace tellix {

// The vectors' own message, spelt as the callers know it.
inline constexpr const char* kVectorMemoryText = "insufficent memory available";

// What could not be allocated: the flag array ends the process without a
// message, the other vectors and the matrix each with their own text.
enum class MemoryUse { Flags, Vector, Matrix };

inline const char* MemoryText(MemoryUse use) {
  switch (use) {
    case MemoryUse::Flags:
      return nullptr;
    case MemoryUse::Vector:
      return kVectorMemoryText;
    case MemoryUse::Matrix:
      return kOutOfMemoryText;
  }
  return kOutOfMemoryText;
}

// Runs `work` and turns a failed allocation inside it into ExitOutOfMemory.
template <typename Work>
auto ExitIfOutOfMemory(MemoryUse use, Work work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory(MemoryText(use));
  }
}

}  // namespace tellix
