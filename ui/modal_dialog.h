// How every window runs its own modal dialogs (a start-up dialog, an about
// box, a settings dialog): through RunModal, never QDialog::exec directly.
// In a program RunModal is exec(). A test installs a runner (see
// ui/testing/scoped_modal_runner.h) that fills in the dialog, clicks its
// buttons and returns its result, so no event loop waits for a user.
//
//   TSpeedDlg1 dialog(this);
//   if (RunModal(dialog) == QDialog::Accepted) speed_ = dialog.tbSpeed->value();
//
// The platform's own dialogs (message boxes, file names) go through
// Dialogs (ui/app_dialogs.h) instead. Use from the GUI thread only.
#pragma once

#include <functional>

#include <QDialog>

namespace tellix {

// Runs `dialog` and returns its result: QDialog::Accepted or Rejected.
using ModalRunner = std::function<int(QDialog& dialog)>;

int RunModal(QDialog& dialog);

// Installs `runner` for every later RunModal; an empty runner restores
// exec(). Returns the runner that was installed before.
ModalRunner SetModalRunner(ModalRunner runner);

}  // namespace tellix
