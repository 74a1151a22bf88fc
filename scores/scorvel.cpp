#include "scores/scorvel.h"

#include "formats/exports/export_guard.h"
#include "scores/scoring.h"

namespace {

// When memory runs out the process ends with the memory message.
constexpr tellix::ExportGuard<int32_t> kGuard{tellix::OutOfMemory::ExitProcess};

}  // namespace

int32_t Scorvel(int32_t count, const char* nefPath, const char* resultPath, const char* scorePath) {
  return kGuard(
      [&] {
        if (!nefPath || !resultPath || !scorePath) return 1;
        return tellix::ScoreObjects(count, nefPath, resultPath, scorePath).ok() ? 0 : 1;
      },
      1);
}
