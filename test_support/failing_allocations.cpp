#include "test_support/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> failing{false};
std::atomic<std::size_t> granted{0};

}  // namespace

namespace tellix {

FailingAllocations::FailingAllocations(std::size_t grantedFirst) {
  granted = grantedFirst;
  failing = true;
}

FailingAllocations::~FailingAllocations() {
  failing = false;
}

}  // namespace tellix

// Visible, so that the shared libraries the test loads allocate through it
// too. The other forms of new (arrays, nothrow) call this one.
__attribute__((visibility("default"))) void* operator new(std::size_t size) {
  if (!failing || granted.fetch_sub(1) > 0) {
    if (void* block = std::malloc(size ? size : 1)) return block;
  }
  granted = 0;
  throw std::bad_alloc();
}
