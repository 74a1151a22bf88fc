/* The contour library: for the first components of a PCA result file, the
   coefficients of the outlines at minus two standard deviations, the mean
   and plus two standard deviations, written as a PCC file. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the contours of components 1 ... count of `resultPath` to
   `pccPath`. Returns 0 when the file is written, 1 on failure, which leaves
   an existing file of that name as it was. A count outside 1 ... P fails.
   Ends the process with status 1 when memory runs out. */
__attribute__((visibility("default"))) int32_t Drawlen(const char* resultPath, const char* pccPath,
                                                       int32_t count);

#ifdef __cplusplus
}
#endif
