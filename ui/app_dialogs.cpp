/*
 * Hands out the installed dialogs if there are any, else one QtDialogs made on the first call.
 */
#include "ui/app_dialogs.h"

#include "ui/qt_dialogs.h"

namespace tellix {
namespace {

Dialogs* installed = nullptr;

}  // namespace

Dialogs& AppDialogs() {
  static QtDialogs qtDialogs;
  return installed ? *installed : qtDialogs;
}

void SetAppDialogs(Dialogs* dialogs) {
  installed = dialogs;
}

}  // namespace tellix
