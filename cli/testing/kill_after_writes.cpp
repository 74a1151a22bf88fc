// Preloaded into a run of tellix by the tests that kill it (LD_PRELOAD):
// ends the process with SIGKILL right after its N-th write to a file whose
// name ends in TELLIX_KILL_SUFFIX, N from TELLIX_KILL_AFTER_WRITES. That is
// the moment a writer that splits a piece of text over several writes would
// leave it cut, whatever the timing of the run.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

bool WritesTheWatchedFile(int fd, const char* suffix) {
  char link[64], name[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, name, sizeof name - 1);
  const std::size_t wanted = std::strlen(suffix);
  return length >= static_cast<ssize_t>(wanted) &&
         std::memcmp(name + length - wanted, suffix, wanted) == 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* data,
                                                                size_t size) {
  static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  static std::atomic<int> watchedWrites{0};
  const ssize_t written = real(fd, data, size);
  const char* after = std::getenv("TELLIX_KILL_AFTER_WRITES");
  const char* suffix = std::getenv("TELLIX_KILL_SUFFIX");
  if (written > 0 && after && suffix && WritesTheWatchedFile(fd, suffix) &&
      ++watchedWrites == std::atoi(after))
    kill(getpid(), SIGKILL);
  return written;
}
