/*
 * Checks how ExportGuard turns the ways a body can end into a result, under both policies for a
 * failed allocation. The bodies are small lambdas that return or throw, called through one guard
 * that returns a status and one that ends the process.
 */
#include "formats/exports/export_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

namespace tellix {
namespace {

// The values 9, 11 and the body's own 3 differ, so a result shows which path produced it.
constexpr ExportGuard<int> kReturning{OutOfMemory::ReturnResult, 9};
constexpr ExportGuard<int> kExiting{OutOfMemory::ExitProcess};
constexpr int kFailure = 11;

// What a body may end in, and what a library that returns its status makes
// of it.
TEST(ExportGuard, TurnsEveryEndOfTheBodyIntoAResult) {
  const struct {
    const char* what;
    std::function<int()> body;
    int result;
  } kCases[] = {
      {"a result", [] { return 3; }, 3},
      {"no memory", []() -> int { throw std::bad_alloc(); }, 9},
      {"a container too long", [] { return static_cast<int>(std::vector<int>(-1).size()); }, 9},
      {"another exception", []() -> int { throw std::runtime_error("x"); }, kFailure},
      {"something not an exception", []() -> int { throw 42; }, kFailure},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kReturning(c.body, kFailure), c.result);
  }
}

TEST(ExportGuardDeathTest, EndsTheProcessWhenMemoryRunsOutUnderThatPolicy) {
  // The guard exits in the death test's child process, so the statements after it still run.
  EXPECT_EXIT(kExiting([]() -> int { throw std::bad_alloc(); }, kFailure),
              ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
  // The -1 converts to the largest size_t, and the vector constructor throws std::length_error
  // before allocating.
  EXPECT_EXIT(kExiting([] { return static_cast<int>(std::vector<int>(-1).size()); }, kFailure),
              ::testing::ExitedWithCode(1), "^insufficient memory available\n$");
  // The exit policy covers memory failures only.
  EXPECT_EQ(kExiting([]() -> int { throw std::runtime_error("x"); }, kFailure), kFailure);
}

}  // namespace
}  // namespace tellix
