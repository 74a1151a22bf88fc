// Placing a window's controls and the window itself, the way every program
// builds its windows from fixed design geometry:
//
//   btStart = Placed(new QPushButton("Start !!", client), "btStart", QRect(528, 232, 89, 57));
//   Open1 = Named(menu->addAction("&Open"), "Open1");
//   ...
//   CentreOnScreen(*this);  // once the window's size is final
//
// The object name is the control's design name, so tests find it with
// findChild<...>("btStart").
#pragma once

#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace tellix {

// Gives `object` (a widget or an action) its design name; returns it.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// Names `widget` and puts it at `geometry` in its parent; returns it.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& geometry) {
  widget->setGeometry(geometry);
  return Named(widget, name);
}

// Moves a top-level window to the middle of the screen it opens on. Its size
// must be final, so that its middle is known.
inline void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace tellix
