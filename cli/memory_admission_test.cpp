#include "cli/memory_admission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <numeric>
#include <string>
#include <thread>

#include "cli/ordered_batch.h"

namespace tellix {
namespace {

// The bytes of the items of a batch: some fit beside others, some only
// alone, two take nothing.
const std::int64_t kBytes[] = {30, 0, 70, 20, 20, 150, 10, 40, 40, 90, 5, 60, 25, 25, 0, 100};
constexpr std::size_t kItems = std::size(kBytes);

// Runs the batch on six threads; the watch checks every admission against
// the bytes the test knows of the items running.
void RunBatch(std::int64_t budget, std::vector<std::size_t>& admitted, std::string& fault) {
  MemoryAdmission admission(budget, [&](std::size_t item, const std::vector<std::size_t>& running) {
    admitted.push_back(item);
    std::int64_t held = 0;
    for (const std::size_t each : running) held += kBytes[each];
    if (std::find(running.begin(), running.end(), item) == running.end())
      fault += "item " + std::to_string(item) + " not among the running; ";
    if (running.size() > 1 && held > budget)
      fault += "item " + std::to_string(item) + " makes " + std::to_string(held) + "; ";
  });
  std::vector<std::size_t> delivered;
  RunOrderedBatch<std::size_t>(
      kItems, 6,
      [&]() -> std::function<std::size_t(std::size_t)> {
        return [&](std::size_t i) {
          const MemoryAdmission::Running running(admission, i, kBytes[i]);
          for (int turn = 0; turn < 100; ++turn) std::this_thread::yield();
          return i;
        };
      },
      [&](std::size_t, std::size_t& item) { delivered.push_back(item); });
  std::vector<std::size_t> all(kItems);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(delivered, all);
}

TEST(MemoryAdmission, StartsItemsInOrderWithinTheBudgetAndThoseBeyondItAlone) {
  for (const std::int64_t budget : {0, 60, 100, 1000}) {
    SCOPED_TRACE(budget);
    std::vector<std::size_t> admitted;
    std::string fault;
    RunBatch(budget, admitted, fault);
    std::vector<std::size_t> all(kItems);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(admitted, all);
    EXPECT_EQ(fault, "");
  }
}

// Items that fit together run together: each waits for all three to have
// started, which they could not do one after the other.
TEST(MemoryAdmission, ItemsThatFitRunAtOnce) {
  MemoryAdmission admission(100);
  std::latch started(3);
  std::vector<std::jthread> threads;
  for (std::size_t item = 0; item < 3; ++item)
    threads.emplace_back([&, item] {
      const MemoryAdmission::Running running(admission, item, 30);
      started.arrive_and_wait();
    });
}

}  // namespace
}  // namespace tellix
