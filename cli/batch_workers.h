// A fixed set of threads that work through one batch of items at a time,
// so that a command can read its next batch while this one is computed.
// Start hands out the items; Wait returns once all are done. With one job
// there are no threads: Wait runs the items on the calling thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tellix {

class BatchWorkers {
 public:
  // Runs `work(item, worker)`; worker (0 ... jobs - 1) tells which thread,
  // so that each can keep its own scratch state.
  using Work = std::function<void(std::size_t item, int worker)>;

  explicit BatchWorkers(int jobs);
  ~BatchWorkers();
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  int jobs() const { return jobs_; }

  // Starts items 0 ... count - 1 of a batch; the previous batch must have
  // been waited for. `work` must stay valid until Wait returns.
  void Start(std::size_t count, const Work& work);

  // Returns when every item of the batch is done; rethrows the first
  // exception an item threw.
  void Wait();

 private:
  void RunItems(int worker);
  void Serve(int worker);

  const int jobs_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  const Work* work_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  int busy_ = 0;
  long long batch_ = 0;
  bool closing_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace tellix
