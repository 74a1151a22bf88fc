// Places a top-level window of the converter in the middle of the screen it
// opens on. The window's size must be final, so that its middle is known.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tellix {

inline void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace tellix
