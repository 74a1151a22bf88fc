// The font of the viewer windows: Tahoma at 11 pixels (8 points), through the
// window library's font mapping.
#pragma once

#include "ui/window_font.h"

namespace tellix {

inline QFont ViewerFont() {
  return WindowFont(QStringLiteral("Tahoma"), kDefaultFontPixels);
}

}  // namespace tellix
