#include "cli/memory_admission.h"

#include <utility>

namespace tellix {

MemoryAdmission::MemoryAdmission(std::int64_t budget, Watch watch)
    : budget_(budget), watch_(std::move(watch)) {}

void MemoryAdmission::Admit(std::size_t item, std::int64_t bytes) {
  std::unique_lock lock(mutex_);
  // Strictly in order, so that a large item is not passed for ever by
  // small ones that keep fitting beside the running.
  changed_.wait(lock,
                [&] { return item == next_ && (running_.empty() || bytes <= budget_ - held_); });
  running_[item] = bytes;
  held_ += bytes;
  ++next_;
  if (watch_) {
    std::vector<std::size_t> running;
    for (const auto& [each, held] : running_) running.push_back(each);
    watch_(item, running);
  }
  lock.unlock();
  changed_.notify_all();
}

void MemoryAdmission::Release(std::size_t item) {
  {
    std::lock_guard lock(mutex_);
    const auto found = running_.find(item);
    if (found == running_.end()) return;
    held_ -= found->second;
    running_.erase(found);
  }
  changed_.notify_all();
}

MemoryAdmission::Running::Running(MemoryAdmission& admission, std::size_t item, std::int64_t bytes)
    : admission_(admission), item_(item) {
  admission_.Admit(item, bytes);
}

MemoryAdmission::Running::~Running() {
  admission_.Release(item_);
}

}  // namespace tellix
