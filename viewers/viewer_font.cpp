/*
 * Builds the 11-pixel viewer font, preferring a sans-serif substitute where Tahoma is absent.
 */
#include "viewers/viewer_font.h"

namespace tellix {

QFont ViewerFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace tellix
