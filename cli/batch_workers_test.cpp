#include "cli/batch_workers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tellix {
namespace {

// Every item of every batch is done once, on one of the workers, whatever
// the number of jobs; a batch of no items is done at once.
TEST(BatchWorkers, DoesEveryItemOfEachBatchOnce) {
  for (int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    BatchWorkers workers(jobs);
    for (std::size_t count : {0, 1, 7, 1000}) {
      std::vector<int> done(count, 0), worker(count, -1);
      const BatchWorkers::Work work = [&](std::size_t item, int w) {
        ++done[item];
        worker[item] = w;
      };
      workers.Start(count, work);
      workers.Wait();
      for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(done[i], 1);
        EXPECT_GE(worker[i], 0);
        EXPECT_LT(worker[i], jobs);
      }
    }
  }
}

// An item that throws does not stop the others; Wait rethrows, and the
// workers take the next batch as before.
TEST(BatchWorkers, WaitRethrowsWhatAnItemThrew) {
  BatchWorkers workers(3);
  std::vector<int> done(50, 0);
  const BatchWorkers::Work failing = [&](std::size_t item, int) {
    if (item == 10) throw std::runtime_error("item 10");
    done[item] = 1;
  };
  workers.Start(done.size(), failing);
  EXPECT_THROW(workers.Wait(), std::runtime_error);
  EXPECT_EQ(std::count(done.begin(), done.end(), 1), 49);
  const BatchWorkers::Work fine = [&](std::size_t item, int) { done[item] = 2; };
  workers.Start(done.size(), fine);
  EXPECT_NO_THROW(workers.Wait());
  EXPECT_EQ(std::count(done.begin(), done.end(), 2), 50);
}

}  // namespace
}  // namespace tellix
