// Installs a Dialogs (usually a ScriptedDialogs) as AppDialogs() for a scope
// and puts the previous one back at its end. The dialogs are not owned and
// must outlive the scope.
#pragma once

#include "ui/app_dialogs.h"

namespace tellix {

class ScopedAppDialogs {
 public:
  explicit ScopedAppDialogs(Dialogs& dialogs) : previous(&AppDialogs()) { SetAppDialogs(&dialogs); }
  ~ScopedAppDialogs() { SetAppDialogs(previous); }

  ScopedAppDialogs(const ScopedAppDialogs&) = delete;
  ScopedAppDialogs& operator=(const ScopedAppDialogs&) = delete;

 private:
  Dialogs* previous;
};

}  // namespace tellix
