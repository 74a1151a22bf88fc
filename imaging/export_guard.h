// The wrapper around the body of every exported function: no exception
// crosses the C interface. A failed allocation ends the process with the
// libraries' memory message; anything else unexpected becomes `failure`.
#pragma once

#include <new>
#include <stdexcept>

#include "imaging/out_of_memory.h"

namespace tellix {

template <typename Body, typename Result>
Result GuardExport(Body&& body, Result failure) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory();
  } catch (const std::length_error&) {
    ExitOutOfMemory();
  } catch (...) {
    return failure;
  }
}

}  // namespace tellix
