// The wrapper around the body of every function a C library exports: no
// exception crosses the C interface. Each library names its policy for a
// failed allocation once, next to its exports:
//
//   constexpr ExportGuard<int32_t> kGuard{OutOfMemory::ExitProcess};
//   int32_t LookupFilter(...) { return kGuard([&] { ...; return status; }, kFailed); }
//
// Pixolen, Rastola, Scorvel and Drawlen end the process (ExitOutOfMemory);
// Tavoro returns its own status for it. A too-long container counts as a
// failed allocation; anything else unexpected returns `failure`.
#pragma once

#include <new>
#include <stdexcept>

#include "formats/exports/out_of_memory.h"

namespace tellix {

enum class OutOfMemory {
  ExitProcess,   // kOutOfMemoryText on the standard error stream, status 1
  ReturnResult,  // return outOfMemoryResult
};

template <typename Result>
struct ExportGuard {
  OutOfMemory outOfMemory;
  Result outOfMemoryResult{};

  template <typename Body>
  Result operator()(Body&& body, Result failure) const noexcept {
    try {
      return body();
    } catch (const std::bad_alloc&) {
      return OnOutOfMemory();
    } catch (const std::length_error&) {
      return OnOutOfMemory();
    } catch (...) {
      return failure;
    }
  }

 private:
  Result OnOutOfMemory() const {
    if (outOfMemory == OutOfMemory::ExitProcess) ExitOutOfMemory();
    return outOfMemoryResult;
  }
};

}  // namespace tellix
