/*
 * Prepares the shared count box and ties its state to the check box.
 */
#include "tavoro/component_count_box.h"

namespace tellix::tavoro {
namespace {

constexpr int kDesignedMaximum = 20;

}  // namespace

void SetUpComponentCount(const ComponentCountControls& controls, int effectiveCount,
                         int components) {
  // The order matters: an effective count of 25 is cut to 20 here, and raising the maximum to 30
  // afterwards does not bring it back.
  controls.count->setRange(1, kDesignedMaximum);
  controls.count->setValue(effectiveCount);
  controls.count->setMaximum(components);
  // Captured by value, since the handler outlives this call.
  QObject::connect(
      controls.check, &QCheckBox::toggled, controls.count, [controls, effectiveCount](bool ticked) {
        if (ticked) controls.count->setValue(effectiveCount);
        for (QWidget* widget :
             {static_cast<QWidget*>(controls.count), static_cast<QWidget*>(controls.selectLabel),
              static_cast<QWidget*>(controls.componentsLabel)})
          widget->setEnabled(!ticked);
      });
}

}  // namespace tellix::tavoro
