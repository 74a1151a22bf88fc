#include "formats/files/removal_on_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace tellix {
namespace {

constexpr std::size_t kMaxPath = 4096;

// A slot is claimed by its owner, filled, then published through `ready`,
// so the handler reads only complete paths.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<bool> ready{false};
  char path[kMaxPath];
};

std::array<Slot, RemovalOnSignal::kMaxFolders> slots;

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// What each signal did before. Each shared library that links this unit has
// its own copy of it, so a handler found there is run after ours, not lost.
std::array<struct sigaction, kSignalCount> previous;

// The directory entry layout getdents64 fills.
struct DirectoryEntry {
  ino64_t inode;
  off64_t offset;
  unsigned short length;
  unsigned char type;
  char name[];
};

// Only system calls here: the handler may interrupt anything, the
// allocator included, so neither opendir nor std::filesystem will do.
// Returns whether the folder could be entered.
bool EmptyFolder(const char* path) {
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  alignas(8) static char entries[8192];
  for (;;) {
    const long bytes = syscall(SYS_getdents64, folder, entries, sizeof entries);
    if (bytes <= 0) break;
    for (long at = 0; at < bytes;) {
      const auto* entry = reinterpret_cast<const DirectoryEntry*>(entries + at);
      if (std::strcmp(entry->name, ".") != 0 && std::strcmp(entry->name, "..") != 0)
        unlinkat(folder, entry->name, 0);
      at += entry->length;
    }
  }
  close(folder);
  return true;
}

// Other threads go on working until the signal ends the process, and may
// put a file into the folder after it was emptied: empty it again until it
// can be removed.
void RemovePath(const char* path) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!EmptyFolder(path)) {
      unlink(path);
      return;
    }
    if (rmdir(path) == 0) return;
  }
}

void RemoveFoldersAndEnd(int signal) {
  const int interrupted = errno;  // a handler that returns must leave errno as it was
  for (Slot& slot : slots)
    if (slot.ready.load()) RemovePath(slot.path);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    const struct sigaction& before = previous[i];
    if (kSignals[i] == signal && !(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL &&
        before.sa_handler != SIG_IGN) {
      errno = interrupted;
      before.sa_handler(signal);
      return;
    }
  }
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

void InstallHandlerOnce() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_handler = RemoveFoldersAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      sigaction(kSignals[i], nullptr, &previous[i]);
      // A signal the caller chose to ignore (a hang-up under nohup) stays ignored.
      if ((previous[i].sa_flags & SA_SIGINFO) || previous[i].sa_handler != SIG_IGN)
        sigaction(kSignals[i], &action, nullptr);
    }
  });
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(const std::filesystem::path& target) {
  const std::string& path = target.native();
  if (path.empty() || path.size() >= kMaxPath) return;
  InstallHandlerOnce();
  for (int i = 0; i < kMaxFolders; ++i) {
    bool expected = false;
    if (!slots[i].taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].ready.store(true);
    slot_ = i;
    return;
  }
}

RemovalOnSignal::~RemovalOnSignal() {
  if (slot_ < 0) return;
  slots[slot_].ready.store(false);
  slots[slot_].taken.store(false);
}

}  // namespace tellix
