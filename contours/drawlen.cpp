#include "contours/drawlen.h"

#include "contours/contouring.h"

int32_t Drawlen(const char* resultPath, const char* pccPath, int32_t count) {
  if (!resultPath || !pccPath) return 1;
  try {
    return tellix::ReconstructContours(resultPath, pccPath, count) ? 0 : 1;
  } catch (...) {
    return 1;
  }
}
