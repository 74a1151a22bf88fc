/* The score library: principal component scores of every object of a NEF
   file on the components of a PCA result file, written as a score file. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the scores of every object of `nefPath` on components 1 ... count
   of `resultPath` to `scorePath` (created or emptied). Returns 0 when every
   object is scored, 1 on failure. A count outside 1 ... P fails. Ends the
   process with status 1 when memory runs out. */
__attribute__((visibility("default"))) int32_t Scorvel(int32_t count, const char* nefPath,
                                                       const char* resultPath,
                                                       const char* scorePath);

#ifdef __cplusplus
}
#endif
