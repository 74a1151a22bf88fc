// Lets the items of a batch start one after the other, in item order, while
// the memory the running ones are estimated to take fits a budget. An item
// larger than the whole budget waits until nothing runs and then runs
// alone: no item waits for ever, and none is refused for the budget.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace tellix {

class MemoryAdmission {
 public:
  // Called after each admission with the item admitted and the items then
  // running (it among them), in item order; for tests.
  using Watch = std::function<void(std::size_t item, const std::vector<std::size_t>& running)>;

  explicit MemoryAdmission(std::int64_t budget, Watch watch = {});

  // Blocks until item `item` may start with `bytes`: once every item before
  // it has started, and the running items leave it `bytes` of the budget or
  // none runs. Items 0, 1, 2, ... are each admitted once, by threads that
  // take them up in that order.
  void Admit(std::size_t item, std::int64_t bytes);
  // The item is done: its bytes are free again.
  void Release(std::size_t item);

  // Admits an item for as long as it lives, released on every way out.
  class Running {
   public:
    Running(MemoryAdmission& admission, std::size_t item, std::int64_t bytes);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    MemoryAdmission& admission_;
    std::size_t item_;
  };

 private:
  const std::int64_t budget_;
  const Watch watch_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t next_ = 0;                         // the item to be admitted next
  std::int64_t held_ = 0;                        // the bytes of the running items
  std::map<std::size_t, std::int64_t> running_;  // item, bytes
};

}  // namespace tellix
