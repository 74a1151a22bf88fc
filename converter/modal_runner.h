// How a window runs its modal dialogs. Programs exec() them; a test passes a
// runner that fills in and closes the dialog (clicking its buttons) and
// returns its result, so no event loop waits for a user.
#pragma once

#include <functional>

#include <QDialog>

namespace tellix {

// Returns the dialog's result: QDialog::Accepted or QDialog::Rejected.
using ModalRunner = std::function<int(QDialog&)>;

inline int ExecModal(QDialog& dialog) {
  return dialog.exec();
}

}  // namespace tellix
