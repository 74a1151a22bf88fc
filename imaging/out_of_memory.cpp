/*
 * Writes the message, then leaves through std::exit, which still runs atexit handlers and static
 * destructors.
 */
#include "imaging/out_of_memory.h"

#include <cstdio>
#include <cstdlib>

namespace tellix {

void ExitOutOfMemory() {
  std::fputs("insufficient memory available\n", stderr);
  std::exit(1);
}

}  // namespace tellix
