// Runs one step of the chain coder under the busy cursor and gives its
// result; the step's message, if any, is shown after the cursor is back.
#pragma once

#include "ui/busy_cursor.h"

namespace tellix {

template <typename Step>
auto Busily(Step&& step) {
  BusyCursor busy;
  return step();
}

}  // namespace tellix
