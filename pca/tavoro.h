/* Tavoro, the PCA library: one principal component analysis per call,
 * described by a request file and written to a PCA result file. No state
 * survives a call. When memory cannot be had the call returns status 9
 * (tellix::PcaStatus::OutOfMemory) and the process goes on. */
#ifndef TELLIX_PCA_TAVORO_H_
#define TELLIX_PCA_TAVORO_H_

#include <stdint.h>

#define TAVORO_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the request file at `requestPath` (left in place), analyses the NEF
 * file it names and writes the result file it names. Returns 0 when the
 * result file is written; otherwise no result file is written and the value
 * tells why (tellix::PcaStatus). */
TAVORO_EXPORT int32_t Tavoro(const char* requestPath);

#ifdef __cplusplus
}
#endif

#endif /* TELLIX_PCA_TAVORO_H_ */
