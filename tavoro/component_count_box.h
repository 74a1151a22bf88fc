// The part the score and contour dialogs share: a check box for "the
// effective components only" over a count box with its two labels. The box
// opens at the effective count within its designed limits of 1 ... 20,
// then takes the number of principal components as its maximum.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace tellix::tavoro {

struct ComponentCountControls {
  QCheckBox* check;
  QSpinBox* count;
  QLabel* selectLabel;
  QLabel* componentsLabel;
};

// Sets the limits and the value, and connects the check box: ticked, the
// count takes the effective count and the count and its labels are
// disabled; unticked, they are enabled.
void SetUpComponentCount(const ComponentCountControls& controls, int effectiveCount,
                         int components);

}  // namespace tellix::tavoro
