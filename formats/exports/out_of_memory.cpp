/*
 * Ends the process with status 1 after an optional message; std::exit still runs atexit handlers
 * and static destructors.
 */
#include "formats/exports/out_of_memory.h"

#include <cstdio>
#include <cstdlib>

namespace tellix {

void ExitOutOfMemory(const char* text) {
  if (text) std::fprintf(stderr, "%s\n", text);
  std::exit(1);
}

}  // namespace tellix
