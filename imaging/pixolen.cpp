// The exported functions of Pixolen: each checks its arguments, then runs
// the operation through the channel file's read-compute-write order.
#include "imaging/pixolen.h"

#include <span>
#include <string>
#include <vector>

#include "formats/exports/export_guard.h"
#include "formats/files/replacing_file.h"
#include "imaging/chain_line.h"
#include "imaging/chain_tracer.h"
#include "imaging/channel_operation.h"
#include "imaging/contour.h"
#include "imaging/labeling.h"
#include "imaging/local_filter.h"
#include "imaging/morphology.h"
#include "imaging/object_table.h"
#include "imaging/threshold.h"
#include "imaging/tone_curve.h"

namespace tellix {
namespace {

const std::int32_t kFailed = ImageStatusCode(ImageStatus::OperationFailed);

// When memory runs out the process ends with the memory message.
constexpr ExportGuard<std::int32_t> kGuard{OutOfMemory::ExitProcess};

// Lets a body return an ImageStatus and converts it inside the guard. The two threshold functions
// call kGuard directly, because their result is either a threshold or a code.
template <typename Body>
std::int32_t Guarded(Body&& body) {
  return kGuard([&] { return ImageStatusCode(body()); }, kFailed);
}

// The histogram of the pixels of `rect` (the whole image when null) and
// its threshold; BadDimension when no pixel of the rectangle lies inside
// the image.
ImageStatus Threshold(const char* base, std::int32_t channel, double* histogram,
                      const PixelRect* rect, std::int32_t& threshold) {
  if (histogram == nullptr) return ImageStatus::OperationFailed;
  GrayImage image;
  if (const ImageStatus status = ReadChannelOf(base, channel, image); status != ImageStatus::Ok)
    return status;
  // No length comes with the pointer, so the caller's array must have room for kGreyLevels
  // doubles.
  const std::span<double> bins(histogram, kGreyLevels);
  // The condition also fills the bins that DiscriminantThreshold reads next, so it has to run
  // first. Ends are exclusive: the whole image runs from 0, 0 to width, height.
  if (CountHistogram(image, rect ? *rect : PixelRect{0, 0, image.width(), image.height()}, bins) ==
      0)
    return ImageStatus::BadDimension;
  threshold = DiscriminantThreshold(bins);
  return ImageStatus::Ok;
}

// Writes one chain line for each object of the table, in table order. Every failure returns before
// Commit, which is reached only when all objects are traced and their count is the expected one.
ImageStatus TraceObjects(const char* base, std::int32_t channel, const char* chainPath,
                         std::int32_t expected, const ObjectRecord* table, ScanRule rule) {
  if (chainPath == nullptr) return ImageStatus::CannotOpen;
  if (table == nullptr) return ImageStatus::OperationFailed;
  // Opened before the channel is read, so a chain path that cannot be opened is reported ahead of
  // any problem with the image.
  ReplacingFile file(chainPath);
  if (!file.opened().ok()) return ImageStatus::CannotOpen;
  GrayImage image;
  if (const ImageStatus status = ReadChannelOf(base, channel, image); status != ImageStatus::Ok)
    return status;
  std::vector<std::int8_t> codes;
  std::string line;
  std::int32_t traced = 0;
  // The index is tested before the record is read, so a table without an ending record stops after
  // kObjectTableSize entries.
  for (int i = 0; i < kObjectTableSize && table[i].Area > 0; ++i) {
    if (TraceOutline(image, table[i].SX, table[i].SY, rule, codes) != TraceResult::Traced)
      return ImageStatus::OperationFailed;
    // The string is reused for all objects and the next call appends to it; without the clear,
    // each write would repeat the earlier chains.
    line.clear();
    AppendChainLine(codes, line);
    if (!file.stream().write(line.data(), static_cast<std::streamsize>(line.size())))
      return ImageStatus::WriteFailure;
    ++traced;
  }
  // With three objects in the table and four expected, the call fails here, although three lines
  // have already gone to the stream.
  if (traced != expected) return ImageStatus::OperationFailed;
  return file.Commit().ok() ? ImageStatus::Ok : ImageStatus::WriteFailure;
}

}  // namespace
}  // namespace tellix

using namespace tellix;

extern "C" {

int32_t LookupFilter(const char* base, int32_t channel, int32_t curve, int32_t start,
                     int32_t width) {
  return Guarded([&] {
    // The table is built before the channel is touched, so arguments that give no table fail
    // without any file being read or written.
    const auto table = BuildToneTable(curve, start, width);
    if (!table) return ImageStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      ApplyToneTable(*table, image);
      return ImageStatus::Ok;
    });
  });
}

int32_t LocalFilter(const char* base, int32_t channel, int32_t mode, int32_t size) {
  return Guarded([&] {
    // Must come before ApplyLocalFilter, which relies on it: the mosaic takes x % size, so a size
    // of 0 would divide by zero.
    if (!IsLocalFilter(mode, size)) return ImageStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      ApplyLocalFilter(mode, size, image);
      return ImageStatus::Ok;
    });
  });
}

// Threshold and status share the return value, so status codes are negated, and so is the fallback
// given to the guard.
int32_t FindThreshold(const char* base, int32_t channel, double* histogram) {
  return kGuard(
      [&] {
        std::int32_t threshold = 0;
        const ImageStatus status = Threshold(base, channel, histogram, nullptr, threshold);
        return status == ImageStatus::Ok ? threshold : -ImageStatusCode(status);
      },
      -kFailed);
}

// Columns x0 = 2 to x1 = 4 become the range 2 to 5 with an exclusive end. The widening to 64 bits
// happens before the 1 is added, so x1 = 2147483647 gives 2147483648 instead of overflowing.
int32_t FindLocalThreshold(const char* base, int32_t channel, double* histogram, int32_t x0,
                           int32_t y0, int32_t x1, int32_t y1) {
  return kGuard(
      [&] {
        // The rectangle includes its last column and row.
        const PixelRect rect{x0, y0, std::int64_t{x1} + 1, std::int64_t{y1} + 1};
        std::int32_t threshold = 0;
        const ImageStatus status = Threshold(base, channel, histogram, &rect, threshold);
        return status == ImageStatus::Ok ? threshold : ImageStatusCode(status);
      },
      kFailed);
}

// No argument is refused here: a connectivity other than 1 means the cross, and times <= 0 leaves
// the pixels as they are.
int32_t EroDilFilter(const char* base, int32_t channel, int32_t connectivity, int32_t times) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      Opening(connectivity, times, image);
      return ImageStatus::Ok;
    });
  });
}

int32_t DilEroFilter(const char* base, int32_t channel, int32_t connectivity, int32_t times) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      Closing(connectivity, times, image);
      return ImageStatus::Ok;
    });
  });
}

// The caller's table needs room for 256 records, up to 255 objects and the ending one. It is
// filled in the compute step, before the channel is written, so it may already hold new objects
// when the write fails.
int32_t Labeling(const char* base, int32_t channel, ObjectRecord* table, int32_t minSize,
                 int32_t scanDirection) {
  return Guarded([&] {
    if (table == nullptr) return ImageStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      FillObjectTable(LabelObjects(image, minSize, ScanRuleOf(scanDirection)), table);
      return ImageStatus::Ok;
    });
  });
}

// Only reads the channel, so it does not go through ReplaceChannel. `expected` must equal the
// number of records before the one that ends the table.
int32_t GetChainCode(const char* base, int32_t channel, const char* chainPath, int32_t expected,
                     const ObjectRecord* table, int32_t scanDirection) {
  return Guarded([&] {
    return TraceObjects(base, channel, chainPath, expected, table, ScanRuleOf(scanDirection));
  });
}

// The compute step returns Ok in every case, so a failure can only come from reading or writing
// the channel or from the guard.
int32_t ExtractContour(const char* base, int32_t channel) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [](GrayImage& image) {
      ExtractBoundary(image);
      return ImageStatus::Ok;
    });
  });
}

}  // extern "C"
