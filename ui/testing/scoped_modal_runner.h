// For tests: runs every modal dialog of the windows through `runner` while
// the object lives, then restores whatever ran them before.
#pragma once

#include "ui/modal_dialog.h"

namespace tellix {

class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner runner) : previous_(SetModalRunner(std::move(runner))) {}
  ~ScopedModalRunner() { SetModalRunner(std::move(previous_)); }
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner previous_;
};

}  // namespace tellix
