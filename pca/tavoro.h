/* The PCA library: one principal component analysis per call, described by
   a request file and written to a PCA result file. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the request file at `requestPath` (left in place), analyses the NEF
   file it names and writes the result file it names. Returns 0 when the
   result file is written; otherwise no result file is written and the value
   tells why (tellix::PcaStatus). */
__attribute__((visibility("default"))) int32_t Tavoro(const char* requestPath);

#ifdef __cplusplus
}
#endif
