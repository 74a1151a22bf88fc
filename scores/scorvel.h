/* Scorvel, the score library: principal component scores of every object
 * of a NEF file on the components of a PCA result file, written as a score
 * file. No state survives a call. When memory cannot be had the library
 * writes its memory message to the standard error stream and ends the
 * process with status 1. */
#ifndef TELLIX_SCORES_SCORVEL_H_
#define TELLIX_SCORES_SCORVEL_H_

#include <stdint.h>

#define SCORVEL_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the scores of every object of `nefPath` on components 1 ... count
 * of `resultPath` to `scorePath` (created or emptied). Returns 0 when every
 * object is scored, 1 on failure. A count outside 1 ... P fails. */
SCORVEL_EXPORT int32_t Scorvel(int32_t count, const char* nefPath, const char* resultPath,
                               const char* scorePath);

#ifdef __cplusplus
}
#endif

#endif /* TELLIX_SCORES_SCORVEL_H_ */
