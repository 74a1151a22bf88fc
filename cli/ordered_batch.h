// Runs one job per item on several threads and hands the results over in
// item order, as soon as each and all before it are done, so that a batch
// writes its output in input order whatever the number of threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tellix {

// `makeWorker` is called once on each thread and returns the job function
// of that thread (which may hold the thread's own resources); `deliver` is
// called on the calling thread with item index and result, in index order.
template <typename Result>
void RunOrderedBatch(std::size_t items, int threads,
                     const std::function<std::function<Result(std::size_t)>()>& makeWorker,
                     const std::function<void(std::size_t, Result&)>& deliver) {
  std::vector<std::optional<Result>> results(items);
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    const auto job = makeWorker();
    for (std::size_t i; (i = next++) < items;) {
      Result result = job(i);
      std::lock_guard lock(mutex);
      results[i] = std::move(result);
      done.notify_one();
    }
  };
  std::vector<std::jthread> pool;
  const std::size_t count = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(items, 1));
  for (std::size_t t = 0; t < count; ++t) pool.emplace_back(work);
  for (std::size_t i = 0; i < items; ++i) {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return results[i].has_value(); });
    Result result = std::move(*results[i]);
    results[i].reset();
    lock.unlock();
    deliver(i, result);
  }
}

}  // namespace tellix
