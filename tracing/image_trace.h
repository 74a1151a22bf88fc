// One image traced from start to end with one set of settings, as a user
// walks the steps in the main window: load, grey channel, histogram and
// threshold, binarisation, opening, closing, labeling, scale, tracing. The
// records are those Save to File writes for the image. The steps run over a
// route (the work files or memory); the rules between them are here, once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "formats/chain_record.h"
#include "tracing/object_threshold.h"
#include "tracing/scale_check.h"
#include "tracing/trace_route.h"

namespace tellix {

// 2^28 pixels (268 megapixels): an A4 page scanned at 600 dpi, and some.
inline constexpr std::int64_t kDefaultMaxPixels = std::int64_t{1} << 28;

struct TraceSettings {
  int channel = 0;  // 0 red, 1 green, 2 blue
  bool brightObjects = false;
  std::optional<int> threshold;  // empty: the discriminant threshold
  int openings = 1;              // Ero Dil Filter's repeat count, 0 to skip it
  int closings = 0;              // Dil Ero Filter's repeat count, 0 to skip it
  bool separate = false;         // touching objects apart after the filters
  int minSize = 500;
  ScalePlace scale = ScalePlace::Auto;
  int scaleSizeX = 30;  // millimetres
  int scaleSizeY = 30;
  int scanDirection = 0;  // 0 "Y", 1 "X"
  // The most pixels one image may have; a larger one is refused before it
  // is decoded, since its work costs several bytes a pixel.
  std::int64_t maxPixels = kDefaultMaxPixels;
};

// An image of one grey level has no discriminant threshold; a batch then
// binarises at the middle level.
inline constexpr int kFallbackThreshold = 128;

struct ImageTrace {
  std::string failure;  // empty when the image was traced
  std::vector<std::string> loadNotes;  // what the loading of the image told, such as pages left out
  std::vector<ChainRecord> records;
  int threshold = 0;               // Binarize Image's: the levels below it are dark objects
  bool fallbackThreshold = false;  // kFallbackThreshold was used
  MainLevels mainLevels;           // of the grey image, for a hint when no object is found
  bool scaleFound = false;
  std::string scaleFault;         // why no object was taken for the scale, when one was looked for
  double areaPerPixel = 0;        // from the scale found or the file's resolution, else 0
  bool moreObjectsFound = false;  // the table is full: objects beyond it are left out
  std::vector<std::string> partlyTraced;  // records whose outline misses part of its object
  std::vector<std::string> tooLong;       // records longer than the readers hold
  ChainRecord scale;  // the scale object's record, never written (no codes without a scale)
};

// Gives the records of a traced image that found no scale the area per
// pixel `text` in its stead.
void UseAreaPerPixel(ImageTrace& trace, const std::string& text);

// What a contact sheet shows besides the records: the image as loaded, and
// the binary image after the filters, before the labeling drops the
// objects too small to keep.
struct TracePictures {
  QImage loaded;
  QImage filtered;
};

// The data name of an image file: its name without the extension.
std::string ImageDataName(const std::filesystem::path& image);

// Fills `pictures`, when given, as the steps go. The records take the
// image's data name, or `dataName` where a batch gives one.
ImageTrace TraceImage(TraceRoute& route, const std::filesystem::path& image,
                      const TraceSettings& settings, TracePictures* pictures = nullptr);
ImageTrace TraceImage(TraceRoute& route, const std::filesystem::path& image,
                      const std::string& dataName, const TraceSettings& settings,
                      TracePictures* pictures = nullptr);

}  // namespace tellix
