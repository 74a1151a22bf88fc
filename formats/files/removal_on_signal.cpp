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
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];

// A slot is claimed by its owner, filled, then published through `ready`,
// so the handler reads only complete paths.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<bool> ready{false};
  RemovalOnSignal::Kind kind = RemovalOnSignal::Kind::Folder;
  char path[kMaxPath];
};

std::array<Slot, RemovalOnSignal::kMaxNames> slots;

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

// Another thread may still be writing work files while the handler runs;
// once the folder is gone it can add none, so the removal is repeated until
// then.
constexpr int kRemovalPasses = 1000;

// Only system calls here: the handler may interrupt anything, the
// allocator included, so neither opendir nor std::filesystem will do.
void RemoveFiles(const char* path) {
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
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
}

void RemoveFolder(const char* path) {
  for (int pass = 0; pass < kRemovalPasses; ++pass) {
    RemoveFiles(path);
    if (rmdir(path) == 0 || errno != ENOTEMPTY) return;
  }
}

void RemoveAndEnd(int signal) {
  const int interrupted = errno;  // a handler that returns must leave errno as it was
  for (Slot& slot : slots)
    if (slot.ready.load() && slot.kind == RemovalOnSignal::Kind::File) unlink(slot.path);
  for (Slot& slot : slots)
    if (slot.ready.load() && slot.kind == RemovalOnSignal::Kind::Folder) RemoveFolder(slot.path);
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
    action.sa_handler = RemoveAndEnd;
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

RemovalOnSignal::RemovalOnSignal(const std::filesystem::path& path, Kind kind) {
  const std::string& name = path.native();
  if (name.empty() || name.size() >= kMaxPath) return;
  InstallHandlerOnce();
  for (int i = 0; i < kMaxNames; ++i) {
    bool expected = false;
    if (!slots[i].taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[i].path, name.c_str(), name.size() + 1);
    slots[i].kind = kind;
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
