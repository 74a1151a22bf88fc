/*
 * Checks how a failure's text grows as places are put before it, and that a Result gives back
 * either its value or its failure.
 */
#include "formats/status.h"

#include <gtest/gtest.h>

#include <string>

namespace tellix {
namespace {

// Both returns rely on Result's implicit constructors.
Result<int> Half(int n) {
  if (n % 2) return Status(StatusCode::Refused, std::to_string(n) + " is odd");
  return n / 2;
}

TEST(Status, AFailureIsPlacedFromTheInsideOut) {
  const Status failure = Status::Expected(12, "a number").In("record 3").In("s.nef");
  EXPECT_FALSE(failure.ok());
  EXPECT_EQ(failure.code(), StatusCode::Damaged);
  EXPECT_EQ(failure.message(), "s.nef: record 3: line 12: expected a number");

  // Success has no message to place, so In() must leave it empty and not give "s.nef: ".
  const Status success = Status().In("s.nef");
  EXPECT_TRUE(success.ok());
  EXPECT_EQ(success.message(), "");
}

TEST(Result, HoldsTheValueOrTheFailure) {
  const Result<int> half = Half(8);
  ASSERT_TRUE(half);
  EXPECT_EQ(*half, 4);
  EXPECT_TRUE(half.status().ok());

  const Result<int> odd = Half(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.status().code(), StatusCode::Refused);
  EXPECT_EQ(odd.status().message(), "7 is odd");
}

}  // namespace
}  // namespace tellix
