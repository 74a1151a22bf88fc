#include "contours/drawlen.h"

#include "contours/contouring.h"
#include "formats/exports/export_guard.h"

namespace {

// When memory runs out the process ends with the memory message.
constexpr tellix::ExportGuard<int32_t> kGuard{tellix::OutOfMemory::ExitProcess};

}  // namespace

int32_t Drawlen(const char* resultPath, const char* pccPath, int32_t count) {
  return kGuard(
      [&] {
        if (!resultPath || !pccPath) return 1;
        return tellix::ReconstructContours(resultPath, pccPath, count).ok() ? 0 : 1;
      },
      1);
}
