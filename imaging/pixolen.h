/* Pixolen, the image processing library of the chain coder: operations on
 * one 8-bit channel of an image, kept in a channel file (width and height
 * as big-endian 16-bit values, then the pixels row by row from the top,
 * without padding), the file of channel 0, 1 or 2 of a base path being
 * base + ".r", ".g" or ".b". In a binary image an object pixel is 255 (any
 * non-zero value for the labeling and the tracer) and the background 0.
 *
 * Every operation reads the channel file, works in memory and either
 * rewrites the same file with its result or returns a value; a channel file
 * is rewritten only when everything before the writing succeeded. No state
 * survives a call. Statuses: 0 success, 1 read failure, 2 write failure,
 * 3 a file cannot be opened, 5 empty channel file, 9 bad dimension (a
 * side of 0, or more than 2^30 pixels: such a file is refused before any
 * memory is allocated for it), 100 the operation itself failed (also for an invalid argument, which
 * leaves the file untouched). When memory cannot be had the library writes
 * "insufficient memory available" to the standard error stream and ends the
 * process with status 1. */
#ifndef TELLIX_IMAGING_PIXOLEN_H_
#define TELLIX_IMAGING_PIXOLEN_H_

#include <stdint.h>

#define PIXOLEN_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* One object of the labeling's table: its area in pixels (0 ends the
 * table) and the start pixel of its outline (column SX, row SY, from the
 * top-left corner). */
typedef struct ObjectRecord {
  int32_t Area;
  int32_t SX;
  int32_t SY;
} ObjectRecord;

/* The caller's object table has room for this many records: at most 256
 * objects and the record with Area 0 that ends them. */
#define PIXOLEN_OBJECT_TABLE_SIZE 257

/* Replaces the channel by its tone-curve image: curve 0 identity, 1 half,
 * 2 window, 3 stripes, 4 steps, 5 window stretch, 6 three-segment contrast,
 * 7 square root, 8 mirrored square root, 9 negative, 10 inverse window,
 * the window being start <= level < start + width. */
PIXOLEN_EXPORT int32_t LookupFilter(const char* base, int32_t channel, int32_t curve, int32_t start,
                                    int32_t width);

/* Replaces the channel by a neighbourhood filter: mode 1 minimum, 2 maximum,
 * 3 mean, 4 median (over a 2h x 2h window, h = size / 2), 5 Roberts cross,
 * 6 edge sum, 7 Laplacian, 8 mosaic of size x size blocks. Pixels a mode
 * does not compute keep their values. */
PIXOLEN_EXPORT int32_t LocalFilter(const char* base, int32_t channel, int32_t mode, int32_t size);

/* Fills histogram[256] with the share of the pixels of each grey level and
 * returns the discriminant (Otsu) threshold 0 ... 255, or the status
 * negated. */
PIXOLEN_EXPORT int32_t FindThreshold(const char* base, int32_t channel, double* histogram);

/* The same for the rectangle of columns x0 ... x1 and rows y0 ... y1, both
 * included; the part outside the image is not counted. Returns the
 * threshold or the status itself (9 when no pixel of the rectangle lies in
 * the image), which cannot be told from a threshold of the same value. */
PIXOLEN_EXPORT int32_t FindLocalThreshold(const char* base, int32_t channel, double* histogram,
                                          int32_t x0, int32_t y0, int32_t x1, int32_t y1);

/* Replaces the channel by its opening (times erosions, then times
 * dilations) or its closing (the other way round). Connectivity 1 uses the
 * 3 x 3 square, any other value the five-pixel cross. */
PIXOLEN_EXPORT int32_t EroDilFilter(const char* base, int32_t channel, int32_t connectivity,
                                    int32_t times);
PIXOLEN_EXPORT int32_t DilEroFilter(const char* base, int32_t channel, int32_t connectivity,
                                    int32_t times);

/* Labels the 8-connected objects (non-zero pixels) after clearing the
 * outermost rows and columns, removes from the image every object of at
 * most minSize pixels, and fills table (PIXOLEN_OBJECT_TABLE_SIZE records)
 * with the first 256 others in the order of their first pixel in the scan,
 * ended by a record with Area 0. Scan direction 0 starts each outline at
 * the leftmost pixel of the object's top row, any other value at the
 * topmost pixel of its left column. The channel is replaced by the cleaned
 * image. */
PIXOLEN_EXPORT int32_t Labeling(const char* base, int32_t channel, ObjectRecord* table,
                                int32_t minSize, int32_t scanDirection);

/* Traces the outline of every object of table (up to the record whose
 * Area is 0 or negative) counter-clockwise from its start pixel, with the
 * scan direction given to Labeling, and writes one line per object to
 * chainPath: the number of codes plus one, then " " and each code, then
 * " -1" and a line end. Returns 100 when an outline cannot be traced or the
 * number of outlines differs from expected; the file then is not
 * replaced. */
PIXOLEN_EXPORT int32_t GetChainCode(const char* base, int32_t channel, const char* chainPath,
                                    int32_t expected, const ObjectRecord* table,
                                    int32_t scanDirection);

/* Replaces the channel by its boundary image: interior pixels whose four
 * edge neighbours are all non-zero become 0. */
PIXOLEN_EXPORT int32_t ExtractContour(const char* base, int32_t channel);

#ifdef __cplusplus
}
#endif

#endif /* TELLIX_IMAGING_PIXOLEN_H_ */
