// For tests: memory that runs out on demand. A test program that links the
// object library tellix_failing_allocations replaces the global operator
// new (also for the suite's shared libraries it loads); while a
// FailingAllocations lives, every allocation through it after the first
// `granted` throws std::bad_alloc.
//
//   EXPECT_EXIT({ FailingAllocations failing; Scorvel(...); },
//               testing::ExitedWithCode(1), "^insufficent memory available\n$");
#pragma once

#include <cstddef>

namespace tellix {

class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t granted = 0);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace tellix
