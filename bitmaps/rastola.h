/* Rastola, the bitmap conversion library of the chain coder: moves images
 * between uncompressed 24-bit Windows bitmaps and the channel files of
 * Pixolen (base + ".r", ".g", ".b"), and cuts a rectangle out of a bitmap.
 *
 * Every operation first opens its inputs and prepares its outputs, in the
 * order of its arguments; an output file is replaced only when the whole
 * operation succeeded, so after a failure the files are as they were. No
 * state survives a call. Statuses: 0 success, 1 read failure, 2 write
 * failure, 3 a file cannot be opened, 5 empty input, 6 not a 24-bit bitmap,
 * 7 compressed bitmap, 9 bad dimension or rectangle, 100 invalid channel
 * index. Bitmaps whose rows are stored top down (negative height) are
 * refused with 9, as are sides above 65535, which a channel file cannot
 * hold, and images of more than 2^30 pixels (a channel file too), before
 * anything is written. */
#ifndef TELLIX_BITMAPS_RASTOLA_H_
#define TELLIX_BITMAPS_RASTOLA_H_

#include <stdint.h>

#define RASTOLA_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The result of an operation that makes an image of a new size: the
 * status, and the width and height of the image made (both 0 unless the
 * status is 0). */
typedef struct ConversionResult {
  int32_t status;
  int32_t width;
  int32_t height;
} ConversionResult;

/* Splits a bitmap into the channel files of base. A bitmap shorter than its
 * header promises reads its missing bytes as 255. */
RASTOLA_EXPORT ConversionResult RastolaConv(const char* bitmap, const char* base);

/* Writes a colour bitmap from the three channel files of base, which must
 * have one size; missing bytes of a short channel file read as 255. */
RASTOLA_EXPORT int32_t WorkBmpConv(const char* base, const char* bitmap);

/* Writes a grey bitmap (blue = green = red) from channel 0, 1 or 2 of base;
 * a channel file that ends early gives 1. */
RASTOLA_EXPORT int32_t Work1pBmpConv(const char* base, const char* bitmap, int32_t channel);

/* Writes columns x1 ... x2 and rows y1 ... y2 (row 0 the top row; the
 * corners in either order, each inside the image) of a bitmap as a new
 * bitmap. */
RASTOLA_EXPORT ConversionResult PartialBmp(const char* in, const char* out, int32_t x1, int32_t y1,
                                           int32_t x2, int32_t y2);

#ifdef __cplusplus
}
#endif

#endif /* TELLIX_BITMAPS_RASTOLA_H_ */
