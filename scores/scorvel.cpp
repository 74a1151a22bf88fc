#include "scores/scorvel.h"

#include "scores/scoring.h"

int32_t Scorvel(int32_t count, const char* nefPath, const char* resultPath, const char* scorePath) {
  if (!nefPath || !resultPath || !scorePath) return 1;
  try {
    return tellix::ScoreObjects(count, nefPath, resultPath, scorePath) ? 0 : 1;
  } catch (...) {
    return 1;
  }
}
