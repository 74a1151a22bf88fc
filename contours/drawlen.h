/* Drawlen, the contour library: for the first components of a PCA result
 * file, the coefficients of the outlines at minus two standard deviations,
 * the mean and plus two standard deviations, written as a PCC file. No
 * state survives a call. When memory cannot be had the library writes its
 * memory message to the standard error stream and ends the process with
 * status 1. */
#ifndef TELLIX_CONTOURS_DRAWLEN_H_
#define TELLIX_CONTOURS_DRAWLEN_H_

#include <stdint.h>

#define DRAWLEN_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the contours of components 1 ... count of `resultPath` to
 * `pccPath`. Returns 0 when the file is written, 1 on failure, which leaves
 * an existing file of that name as it was. A count outside 1 ... P fails. */
DRAWLEN_EXPORT int32_t Drawlen(const char* resultPath, const char* pccPath, int32_t count);

#ifdef __cplusplus
}
#endif

#endif /* TELLIX_CONTOURS_DRAWLEN_H_ */
