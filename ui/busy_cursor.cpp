#include "ui/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tellix {

BusyCursor::BusyCursor() : active(qGuiApp != nullptr) {
  if (active) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (active) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tellix
