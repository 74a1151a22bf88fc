#include "ui/fixed_window.h"

namespace tellix {

Qt::WindowFlags FixedWindowFlags(Qt::WindowType type) {
  // The customised hints replace Qt's defaults, which give a main window a
  // maximise button.
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (type == Qt::Window) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace tellix
