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

const std::int32_t kFailed = ImagingStatusCode(ImagingStatus::OperationFailed);

// When memory runs out the process ends with the memory message.
constexpr ExportGuard<std::int32_t> kGuard{OutOfMemory::ExitProcess};

template <typename Body>
std::int32_t Guarded(Body&& body) {
  return kGuard([&] { return ImagingStatusCode(body()); }, kFailed);
}

// The histogram of the pixels of `rect` (the whole image when null) and
// its threshold; BadDimension when no pixel of the rectangle lies inside
// the image.
ImagingStatus Threshold(const char* base, std::int32_t channel, double* histogram,
                        const PixelRect* rect, std::int32_t& threshold) {
  if (histogram == nullptr) return ImagingStatus::OperationFailed;
  GrayImage image;
  if (const ImagingStatus status = ReadChannelOf(base, channel, image); status != ImagingStatus::Ok)
    return status;
  const std::span<double> bins(histogram, kGreyLevels);
  if (CountHistogram(image, rect ? *rect : PixelRect{0, 0, image.width(), image.height()}, bins) ==
      0)
    return ImagingStatus::BadDimension;
  threshold = DiscriminantThreshold(bins);
  return ImagingStatus::Ok;
}

ImagingStatus TraceObjects(const char* base, std::int32_t channel, const char* chainPath,
                           std::int32_t expected, const ObjectRecord* table, ScanRule rule) {
  if (chainPath == nullptr) return ImagingStatus::CannotOpen;
  if (table == nullptr) return ImagingStatus::OperationFailed;
  ReplacingFile file(chainPath);
  if (!file.opened().ok()) return ImagingStatus::CannotOpen;
  GrayImage image;
  if (const ImagingStatus status = ReadChannelOf(base, channel, image); status != ImagingStatus::Ok)
    return status;
  std::vector<std::int8_t> codes;
  std::string line;
  std::int32_t traced = 0;
  for (int i = 0; i < kObjectTableSize && table[i].Area > 0; ++i) {
    if (TraceOutline(image, table[i].SX, table[i].SY, rule, codes) != TraceResult::Traced)
      return ImagingStatus::OperationFailed;
    line.clear();
    AppendChainLine(codes, line);
    if (!file.stream().write(line.data(), static_cast<std::streamsize>(line.size())))
      return ImagingStatus::WriteFailure;
    ++traced;
  }
  if (traced != expected) return ImagingStatus::OperationFailed;
  return file.Commit().ok() ? ImagingStatus::Ok : ImagingStatus::WriteFailure;
}

}  // namespace
}  // namespace tellix

using namespace tellix;

extern "C" {

int32_t LookupFilter(const char* base, int32_t channel, int32_t curve, int32_t start,
                     int32_t width) {
  return Guarded([&] {
    const auto table = BuildToneTable(curve, start, width);
    if (!table) return ImagingStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      ApplyToneTable(*table, image);
      return ImagingStatus::Ok;
    });
  });
}

int32_t LocalFilter(const char* base, int32_t channel, int32_t mode, int32_t size) {
  return Guarded([&] {
    if (!IsLocalFilter(mode, size)) return ImagingStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      ApplyLocalFilter(mode, size, image);
      return ImagingStatus::Ok;
    });
  });
}

int32_t FindThreshold(const char* base, int32_t channel, double* histogram) {
  return kGuard(
      [&] {
        std::int32_t threshold = 0;
        const ImagingStatus status = Threshold(base, channel, histogram, nullptr, threshold);
        return status == ImagingStatus::Ok ? threshold : -ImagingStatusCode(status);
      },
      -kFailed);
}

int32_t FindLocalThreshold(const char* base, int32_t channel, double* histogram, int32_t x0,
                           int32_t y0, int32_t x1, int32_t y1) {
  return kGuard(
      [&] {
        // The rectangle includes its last column and row.
        const PixelRect rect{x0, y0, std::int64_t{x1} + 1, std::int64_t{y1} + 1};
        std::int32_t threshold = 0;
        const ImagingStatus status = Threshold(base, channel, histogram, &rect, threshold);
        return status == ImagingStatus::Ok ? threshold : ImagingStatusCode(status);
      },
      kFailed);
}

int32_t EroDilFilter(const char* base, int32_t channel, int32_t connectivity, int32_t times) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      Opening(connectivity, times, image);
      return ImagingStatus::Ok;
    });
  });
}

int32_t DilEroFilter(const char* base, int32_t channel, int32_t connectivity, int32_t times) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      Closing(connectivity, times, image);
      return ImagingStatus::Ok;
    });
  });
}

int32_t Labeling(const char* base, int32_t channel, ObjectRecord* table, int32_t minSize,
                 int32_t scanDirection) {
  return Guarded([&] {
    if (table == nullptr) return ImagingStatus::OperationFailed;
    return ReplaceChannel(base, channel, [&](GrayImage& image) {
      FillObjectTable(LabelObjects(image, minSize, ScanRuleOf(scanDirection)), table);
      return ImagingStatus::Ok;
    });
  });
}

int32_t GetChainCode(const char* base, int32_t channel, const char* chainPath, int32_t expected,
                     const ObjectRecord* table, int32_t scanDirection) {
  return Guarded([&] {
    return TraceObjects(base, channel, chainPath, expected, table, ScanRuleOf(scanDirection));
  });
}

int32_t ExtractContour(const char* base, int32_t channel) {
  return Guarded([&] {
    return ReplaceChannel(base, channel, [](GrayImage& image) {
      ExtractBoundary(image);
      return ImagingStatus::Ok;
    });
  });
}

}  // extern "C"
