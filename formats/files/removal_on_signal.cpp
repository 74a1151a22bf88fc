#include "formats/files/removal_on_signal.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace tellix {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSlots = 64;

struct Slot {
  std::atomic<char*> path{nullptr};
  std::atomic<bool> folder{false};
};

Slot slots[kSlots];
// What each signal did before; each library that links this unit has its own
// copy, so a handler already there is called after ours rather than replaced.
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

void RemoveRegistered(bool folders) {
  for (Slot& slot : slots)
    if (char* path = slot.path.load(); path && slot.folder == folders)
      folders ? rmdir(path) : unlink(path);
}

void OnSignal(int signal) {
  RemoveRegistered(false);
  RemoveRegistered(true);
  for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
    if (kSignals[i] != signal) continue;
    const struct sigaction& before = previous[i];
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL &&
        before.sa_handler != SIG_IGN) {
      before.sa_handler(signal);
      return;
    }
  }
  // End the process as the signal would have, with its status.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

// Installs the handler for each signal that is not ignored (a run under
// nohup keeps its hang-up ignored).
void InstallHandlers() {
  for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
    previous[i] = current;
    struct sigaction ours {};
    ours.sa_handler = OnSignal;
    sigemptyset(&ours.sa_mask);
    for (const int other : kSignals) sigaddset(&ours.sa_mask, other);
    sigaction(kSignals[i], &ours, nullptr);
  }
}

}  // namespace

bool RemoveOnSignal(const std::string& path, bool folder) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  char* copy = strdup(path.c_str());
  if (!copy) return false;
  for (Slot& slot : slots) {
    char* empty = nullptr;
    if (slot.path.compare_exchange_strong(empty, copy)) {
      slot.folder = folder;
      return true;
    }
  }
  std::free(copy);
  return false;
}

void KeepOnSignal(const std::string& path) {
  for (Slot& slot : slots) {
    char* held = slot.path.load();
    if (held && path == held && slot.path.compare_exchange_strong(held, nullptr)) {
      std::free(held);
      return;
    }
  }
}

}  // namespace tellix
