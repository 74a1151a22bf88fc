// The objects of one labeled image as the chain code window lists them and
// the chain code file receives them: the scan order, the scale row, the area
// of one pixel and the records written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/chain_record.h"
#include "imaging/pixolen.h"

namespace tellix {

// The data name of the scale row, which is never written.
inline constexpr const char* kScaleRowName = "[SCALE]";

// The objects of a labeling's table, up to the record whose Area is 0.
std::vector<ObjectRecord> TableObjects(
    const std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE>& table);

// Scan direction "X": by SX ascending, by a stable exchange sort (neighbours
// change places only when the second has the strictly smaller SX), so
// objects of equal SX keep the labeling's order.
void SortByColumn(std::vector<ObjectRecord>& objects);

// The area of one pixel written in every record of an image: square units
// of the scale per pixel, as "%.6E" ("1.250000E-02"); "0.000000E+00"
// without a scale.
std::string AreaPerPixelText(double areaPerPixel);
inline const std::string kNoScaleAreaText = AreaPerPixelText(0);

// The area of one pixel from the scale's size S (square millimetres) and its
// area in pixels.
inline double AreaPerPixel(double scaleSize, std::int32_t scalePixels) {
  return scaleSize / scalePixels;
}

// One row of the object grid: what it shows of an object, as text.
struct ObjectRow {
  std::string dataName;  // kScaleRowName in the scale row
  std::string number;    // the running number, empty in the scale row
  std::string sx, sy, area;
};

// Rows 1 ... N of the objects in table order, with `scaleRow` (1 ... N, 0
// for none) as the scale and the others numbered 1, 2, ... around it.
std::vector<ObjectRow> ObjectRows(const std::string& dataName,
                                  const std::vector<ObjectRecord>& objects, int scaleRow);

// The first token of a record: the data name and the running number joined
// by "_". White space becomes "_", and so does a leading "#" (which later
// readers of the descriptor file would take for a header line); the name is
// cut so that the token keeps its number within 255 characters.
std::string DataNameToken(const std::string& dataName, const std::string& number);

// How the grid shows the start of a chain: its first 41 values, the
// terminator "-1" among them when it is reached, without separators, then
// "...".
std::string ChainPreview(const std::vector<std::int16_t>& chain);

// The record of one object row with its chain.
ChainRecord ObjectChainRecord(const ObjectRow& row, const std::string& areaPerPixelText,
                              const std::vector<std::int16_t>& chain);

}  // namespace tellix
