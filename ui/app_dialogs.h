// The process-wide Dialogs that windows call, so no window needs one passed
// in. It is the Qt implementation unless a test installs another.
// Use from the GUI thread only.
#pragma once

#include "ui/dialogs.h"

namespace tellix {

Dialogs& AppDialogs();

// Installs `dialogs` (not owned; it must outlive its use). nullptr restores
// the Qt dialogs.
void SetAppDialogs(Dialogs* dialogs);

}  // namespace tellix
