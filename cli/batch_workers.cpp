/*
 * Spreads a batch over threads by a shared atomic counter, while the mutex guards its start, its
 * end and the first failure. Each thread joins every batch once, telling a new one by its number,
 * and the last to finish wakes Wait.
 */
#include "cli/batch_workers.h"

namespace tellix {

BatchWorkers::BatchWorkers(int jobs) : jobs_(jobs < 1 ? 1 : jobs) {
  if (jobs_ == 1) return;
  for (int worker = 0; worker < jobs_; ++worker)
    threads_.emplace_back([this, worker] { Serve(worker); });
}

BatchWorkers::~BatchWorkers() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that a thread about to sleep cannot miss it.
    closing_ = true;
  }
  started_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void BatchWorkers::Start(std::size_t count, const Work& work) {
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    if (threads_.empty()) return;
    // Counts all threads, even when there are fewer items; each signs off in Serve.
    busy_ = jobs_;
    ++batch_;
  }
  started_.notify_all();
}

void BatchWorkers::Wait() {
  if (threads_.empty()) {
    RunItems(0);
  } else {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
  }
  if (failure_) std::rethrow_exception(failure_);
}

void BatchWorkers::RunItems(int worker) {
  // The atomic increment gives each index to one thread only.
  for (std::size_t item = next_++; item < count_; item = next_++) {
    try {
      (*work_)(item, worker);
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }
}

void BatchWorkers::Serve(int worker) {
  long long served = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return closing_ || batch_ != served; });
      if (closing_) return;
      served = batch_;
    }
    RunItems(worker);
    std::lock_guard lock(mutex_);
    if (--busy_ == 0) finished_.notify_one();
  }
}

}  // namespace tellix
