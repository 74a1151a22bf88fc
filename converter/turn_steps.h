// The steps of the degree turns a user sets with the spin buttons beside the
// turn buttons: the plus step p from 1 to 179 and the minus step m from -179
// to -1. An arrow press that would leave the range does nothing.
#pragma once

namespace tellix {

inline constexpr int kLargestTurnStep = 179;

struct TurnSteps {
  int plus = 1;
  int minus = -1;

  void PlusUp() {
    if (plus < kLargestTurnStep) ++plus;
  }
  void PlusDown() {
    if (plus > 1) --plus;
  }
  // The minus step's up arrow makes the turn larger, that is more negative.
  void MinusUp() {
    if (minus > -kLargestTurnStep) --minus;
  }
  void MinusDown() {
    if (minus < -1) ++minus;
  }
};

}  // namespace tellix
