/*
 * Turns the labeling's object table into the rows the window shows and the records a file
 * receives. TableObjects cuts the table to its used part, SortByColumn can reorder that,
 * ObjectRows makes text of it, and ObjectChainRecord joins one such row with its chain.
 */
#include "tracing/image_objects.h"

#include <utility>

#include "formats/textio/char_class.h"
#include "formats/textio/number_format.h"
#include "formats/textio/text_reader.h"

namespace tellix {

std::vector<ObjectRecord> TableObjects(
    const std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE>& table) {
  std::vector<ObjectRecord> objects;
  // The last slot is not read, so at most PIXOLEN_OBJECT_TABLE_SIZE - 1 objects come back.
  for (int i = 0; i + 1 < PIXOLEN_OBJECT_TABLE_SIZE && table[i].Area != 0; ++i)
    objects.push_back(table[i]);
  return objects;
}

void SortByColumn(std::vector<ObjectRecord>& objects) {
  // Each pass carries the largest remaining SX to the end, so the next one can stop one place
  // earlier.
  for (std::size_t pass = 1; pass < objects.size(); ++pass)
    for (std::size_t i = 0; i + pass < objects.size(); ++i)
      if (objects[i + 1].SX < objects[i].SX) std::swap(objects[i], objects[i + 1]);
}

std::string AreaPerPixelText(double areaPerPixel) {
  return FormatExponent(areaPerPixel, {.precision = 6, .upperCase = true});
}

std::vector<ObjectRow> ObjectRows(const std::string& dataName,
                                  const std::vector<ObjectRecord>& objects, int scaleRow) {
  std::vector<ObjectRow> rows;
  int number = 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const bool scale = static_cast<int>(i) + 1 == scaleRow;
    rows.push_back({scale ? kScaleRowName : dataName, scale ? "" : std::to_string(++number),
                    std::to_string(objects[i].SX), std::to_string(objects[i].SY),
                    std::to_string(objects[i].Area)});
  }
  return rows;
}

std::string DataNameToken(const std::string& dataName, const std::string& number) {
  const std::string suffix = "_" + number;
  // Number 12 makes the suffix "_12" and leaves 252 of 255 bytes for the name. The min keeps the
  // unsigned difference from wrapping below 0.
  std::size_t room = kMaxTokenLength - std::min(suffix.size(), kMaxTokenLength);
  // A cut never splits a UTF-8 letter.
  if (room < dataName.size())
    while (room > 0 && (static_cast<unsigned char>(dataName[room]) & 0xC0) == 0x80) --room;
  std::string name = dataName.substr(0, room);
  for (char& c : name)
    if (IsWhiteSpace(c)) c = '_';
  if (!name.empty() && name.front() == '#') name.front() = '_';
  return name + suffix;
}

std::string ChainPreview(const std::vector<std::int16_t>& chain) {
  constexpr std::size_t kPreviewValues = 41;
  std::string text;
  // The `<=` allows one step past the last value for the terminator: {0, 2, 4} gives "024-1...",
  // while a chain of 41 or more values shows none.
  for (std::size_t i = 0; i < kPreviewValues && i <= chain.size(); ++i)
    text += i < chain.size() ? std::to_string(chain[i]) : "-1";
  return text + "...";
}

ChainRecord ObjectChainRecord(const ObjectRow& row, const std::string& areaPerPixelText,
                              const std::vector<std::int16_t>& chain) {
  return {
      DataNameToken(row.dataName, row.number), {row.sx, row.sy, areaPerPixelText, row.area}, chain};
}

}  // namespace tellix
