/*
 * Creates a spin box that is ready to use.
 */
#include "ui/spin_edit.h"

#include "ui/window_layout.h"

namespace tellix {

QSpinBox* SpinEdit(QWidget* parent, const char* name, const QRect& geometry, int minimum,
                   int maximum, int value, const char* hint) {
  auto* edit = Placed(new QSpinBox(parent), name, geometry);
  // The range goes first: setValue clamps to the current one, by default 0 to 99, which would turn
  // 150 into 99.
  edit->setRange(minimum, maximum);
  edit->setValue(value);
  if (hint) edit->setToolTip(QString::fromLatin1(hint));
  return edit;
}

}  // namespace tellix
