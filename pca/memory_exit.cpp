#include "pca/memory_exit.h"

#include <cstdio>
#include <cstdlib>

namespace tellix {

void ExitOutOfMemory(MemoryUse use) {
  // No allocation here: memory is what ran out.
  if (use == MemoryUse::Vector) std::fprintf(stderr, "%s\n", kVectorMemoryText);
  if (use == MemoryUse::Matrix) std::fprintf(stderr, "%s\n", kMatrixMemoryText);
  std::exit(1);
}

}  // namespace tellix
