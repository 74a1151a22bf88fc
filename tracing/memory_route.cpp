#include "tracing/memory_route.h"

#include <fstream>

#include "bitmaps/bitmap_conversion.h"
#include "imaging/chain_tracer.h"
#include "imaging/labeling.h"
#include "imaging/morphology.h"
#include "imaging/separation.h"
#include "imaging/threshold.h"
#include "imaging/tone_curve.h"
#include "tracing/image_objects.h"

namespace tellix {
namespace {

// Channel c of a decoded picture, as the bitmap it would be written as
// holds it.
GrayImage ChannelOf(const QImage& rgb, int channel) {
  const int width = rgb.width(), height = rgb.height();
  GrayImage grey(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = grey.row(y);
    if (rgb.format() == QImage::Format_RGB32) {
      const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      const int shift = 16 - 8 * channel;  // 0xffRRGGBB
      for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>(pixels[x] >> shift);
    } else {
      const uchar* pixels = rgb.constScanLine(y) + channel;
      for (int x = 0; x < width; ++x) row[x] = pixels[3 * x];
    }
  }
  return grey;
}

}  // namespace

LoadedImage MemoryRoute::Load(const std::filesystem::path& image) {
  source_ = image;
  grey_ = GrayImage();
  decoded_ = DecodeImage(image);
  return decoded_.loaded;
}

// A bitmap taken as it is is read here, straight into its channel; the
// file route's split into channel files fails on the same bitmaps.
StepFailure MemoryRoute::GrayScale(int channel) {
  // The bitmap of one channel cannot be written for another index.
  if (channel < 0 || channel > 2) return StepFailure::Work1pBmpConv;
  if (decoded_.asBitmap) {
    std::ifstream bitmap(source_, std::ios::binary);
    if (!bitmap || BitmapChannel(bitmap, channel, grey_) != ImageStatus::Ok)
      return StepFailure::RastolaConv;
  } else {
    grey_ = ChannelOf(decoded_.rgb, channel);
  }
  decoded_ = {};
  return StepFailure::None;
}

int MemoryRoute::MakeHistogram(Histogram& histogram) {
  histogram.fill(0);
  CountHistogram(grey_, {0, 0, grey_.width(), grey_.height()}, histogram);
  return DiscriminantThreshold(histogram);
}

StepFailure MemoryRoute::Binarize(int threshold, bool brightObjects) {
  const auto table = BuildToneTable(kInverseWindowCurve, threshold, 256 - threshold);
  if (!table) return StepFailure::LookupFilter;
  // Bright objects: the file route runs the window twice, which exchanges
  // object and background; one table that does both is the same.
  ToneTable applied = *table;
  if (brightObjects)
    for (auto& level : applied) level = (*table)[level];
  ApplyToneTable(applied, grey_);
  return StepFailure::None;
}

StepFailure MemoryRoute::EroDil(int times) {
  Opening(kSquareConnectivity, times, grey_);
  return StepFailure::None;
}

StepFailure MemoryRoute::DilEro(int times) {
  Closing(kSquareConnectivity, times, grey_);
  return StepFailure::None;
}

StepFailure MemoryRoute::Separate() {
  SeparateTouching(grey_);
  return StepFailure::None;
}

// Every object the image holds: the window's table of 256 is no limit here.
StepFailure MemoryRoute::Label(int minSize, int scanDirection, LabeledObjects& labeled) {
  labeled.objects.clear();
  for (const LabeledObject& object : LabelObjects(grey_, minSize, ScanRuleOf(scanDirection)))
    labeled.objects.push_back({object.area, object.sx, object.sy});
  labeled.tableFull = false;
  return StepFailure::None;
}

StepFailure MemoryRoute::ChainCode(const std::vector<ObjectRecord>& objects, int scanDirection,
                                   std::vector<Chain>& chains) {
  chains.clear();
  std::vector<std::int8_t> codes;
  for (const ObjectRecord& object : objects) {
    if (TraceOutline(grey_, object.SX, object.SY, ScanRuleOf(scanDirection), codes) !=
        TraceResult::Traced)
      return StepFailure::ChainCoding;
    chains.emplace_back(codes.begin(), codes.end());
  }
  return StepFailure::None;
}

QImage MemoryRoute::Picture() const {
  if (grey_.width() > 0)
    return QImage(grey_.pixels().data(), grey_.width(), grey_.height(), grey_.width(),
                  QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_RGB32);
  if (decoded_.asBitmap) return QImage(QString::fromStdString(source_.string()), "BMP");
  return decoded_.rgb.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tellix
