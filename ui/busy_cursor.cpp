/*
 * Pushes one override cursor and pops it again; active_ remembers whether there is a push to undo.
 */
#include "ui/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tellix {

BusyCursor::BusyCursor() : active_(qGuiApp != nullptr) {
  if (active_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (active_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tellix
