/*
 * Passes a modal dialog to the installed runner, or to exec() while the runner is empty, as it is
 * at first.
 */
#include "ui/modal_dialog.h"

#include <utility>

namespace tellix {
namespace {

ModalRunner& InstalledRunner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

int RunModal(QDialog& dialog) {
  const ModalRunner& runner = InstalledRunner();
  return runner ? runner(dialog) : dialog.exec();
}

ModalRunner SetModalRunner(ModalRunner runner) {
  return std::exchange(InstalledRunner(), std::move(runner));
}

}  // namespace tellix
