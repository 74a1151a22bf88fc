/*
 * Runs each step on files instead of on an image in memory: the bitmap is split into channel
 * files, a library call changes one channel, and ToBitmap writes that channel back as the current
 * image. The files are the only state between calls, so Load comes first, and MakeHistogram, which
 * does not split the bitmap itself, needs the channel files of an earlier GrayScale. SaveBefore
 * opens a changing step and Failed undoes it.
 */
#include "tracing/image_steps.h"

#include <system_error>

#include "bitmaps/rastola.h"
#include "imaging/channel_file.h"
#include "imaging/separation.h"
#include "imaging/morphology.h"
#include "imaging/tone_curve.h"
#include "tracing/temp_chains.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Coordinates count from 0: in an image 40 wide, x = 39 is inside and x = 40 is not. A size of 0
// holds no point.
bool Inside(ImagePoint point, const BitmapSize& size) {
  return point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new StepFailure gets no message here.
StepMessage FailureMessage(StepFailure failure) {
  switch (failure) {
    case StepFailure::None:
      break;
    case StepFailure::Copy:
      return kCopyMessage;
    case StepFailure::PartialBmp:
      return kPartialBmpMessage;
    case StepFailure::RastolaConv:
      return kRastolaConvMessage;
    case StepFailure::Work1pBmpConv:
      return kWork1pBmpConvMessage;
    case StepFailure::LookupFilter:
      return kLookupFilterMessage;
    case StepFailure::EroDilFilter:
      return kEroDilMessage;
    case StepFailure::DilEroFilter:
      return kDilEroMessage;
    case StepFailure::Separate:
      return kSeparateMessage;
    case StepFailure::Labeling:
      return kLabelingMessage;
    case StepFailure::ChainCoding:
      return kChainCodingMessage;
    case StepFailure::FindThreshold:
      return kHistogramMessage;
  }
  return {"", ""};
}

LoadedImage ImageSteps::Load(const fs::path& image) {
  return LoadWorkBitmap(image, files_.work1Bmp());
}

StepFailure ImageSteps::Select(ImagePoint first, ImagePoint second) {
  // The rectangle is checked before the cut, which would otherwise leave a
  // bitmap of no size behind.
  const BitmapSize size = ReadBitmapSize(files_.work1Bmp());
  // Returns without Failed, because nothing is saved yet: "~work2.bmp" may still hold the image of
  // an earlier step, and copying it back would replace the current one.
  if (!Inside(first, size) || !Inside(second, size)) return StepFailure::PartialBmp;
  if (!SaveBefore()) return StepFailure::Copy;
  const ConversionResult cut = PartialBmp(files_.work2Bmp().c_str(), files_.work1Bmp().c_str(),
                                          first.x, first.y, second.x, second.y);
  return cut.status == 0 ? StepFailure::None : Failed(StepFailure::PartialBmp);
}

StepFailure ImageSteps::GrayScale(int channel) {
  // After a failed save "~work1.bmp" is untouched while the copy may be incomplete, so here too
  // nothing is copied back.
  if (!SaveBefore()) return StepFailure::Copy;
  if (RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str()).status != 0)
    return Failed(StepFailure::RastolaConv);
  return ToBitmap(channel);
}

QImage ImageSteps::CurrentImage() const {
  return QImage(QString::fromStdString(files_.work1Bmp()), "BMP");
}

int ImageSteps::MakeHistogram(int channel, Histogram& histogram) {
  // Clears what the caller's array held before, which may be uninitialised.
  histogram.fill(0);
  return FindThreshold(files_.base().c_str(), channel, histogram.data());
}

// The steps after Gray Scale split the bitmap without checking: the channel
// files of the step before are then still there to work on.
StepFailure ImageSteps::Binarize(int channel, int threshold, bool brightObjects) {
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  // At threshold 128 the window starts at 128 and spans the other 128 levels: levels below become
  // 255, the rest 0. A second run sends 255 to 0 and 0 to 255. At threshold 0 the window spans all
  // 256 levels, so both runs give 0.
  const char* base = files_.base().c_str();
  // A second run of the same window exchanges object and background.
  for (int run = 0; run < (brightObjects ? 2 : 1); ++run)
    if (LookupFilter(base, channel, kInverseWindowCurve, threshold, 256 - threshold) != 0)
      return Failed(StepFailure::LookupFilter);
  return ToBitmap(channel);
}

StepFailure ImageSteps::EroDil(int channel, int times) {
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  if (EroDilFilter(files_.base().c_str(), channel, kSquareConnectivity, times) != 0)
    return Failed(StepFailure::EroDilFilter);
  return ToBitmap(channel);
}

StepFailure ImageSteps::DilEro(int channel, int times) {
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  if (DilEroFilter(files_.base().c_str(), channel, kSquareConnectivity, times) != 0)
    return Failed(StepFailure::DilEroFilter);
  return ToBitmap(channel);
}

StepFailure ImageSteps::Separate(int channel) {
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  // This step changes the channel in memory and writes it back to the same path, which is empty
  // when the channel has no file.
  const std::optional<std::string> path = ChannelPath(files_.base(), channel);
  GrayImage image;
  if (!path || ReadChannelFile(*path, image) != ImageStatus::Ok)
    return Failed(StepFailure::Separate);
  SeparateTouching(image);
  if (WriteChannelFile(*path, image) != ImageStatus::Ok) return Failed(StepFailure::Separate);
  return ToBitmap(channel);
}

StepFailure ImageSteps::Label(int channel, int minSize, int scanDirection,
                              std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE>& table) {
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  // TableObjects stops at the first record of Area 0, so records left from an earlier labeling
  // must not remain behind the new ones.
  table.fill({});
  if (Labeling(files_.base().c_str(), channel, table.data(), minSize, scanDirection) != 0)
    return Failed(StepFailure::Labeling);
  return ToBitmap(channel);
}

StepFailure ImageSteps::ChainCode(int channel, const std::vector<ObjectRecord>& objects,
                                  int scanDirection, std::vector<Chain>& chains) {
  // Cleared before anything can fail, so a failed call leaves no chains of an earlier image.
  chains.clear();
  if (!SaveBefore()) return StepFailure::Copy;
  RastolaConv(files_.work1Bmp().c_str(), files_.base().c_str());
  // The copy ends with an empty record that `count` leaves out: three objects make a table of
  // four, and no objects still give a valid pointer.
  std::vector<ObjectRecord> table = objects;
  table.push_back({});
  const int count = static_cast<int>(objects.size());
  if (GetChainCode(files_.base().c_str(), channel, files_.tempChc().c_str(), count, table.data(),
                   scanDirection) != 0)
    return StepFailure::ChainCoding;
  // The window says only that the chain coding failed.
  Result<TempChains> read = ReadTempChains(files_.tempChc(), count);
  if (!read.ok()) return StepFailure::ChainCoding;
  chains = std::move(*read);
  return StepFailure::None;
}

// The error_code form reports a failed copy as false instead of throwing. One copy is kept, so
// each save replaces the image of the step before.
bool ImageSteps::SaveBefore() {
  std::error_code error;
  fs::copy_file(files_.work1Bmp(), files_.work2Bmp(), fs::copy_options::overwrite_existing, error);
  return !error;
}

// Call it only after SaveBefore succeeded in the same step. An error in copying back is dropped,
// so that the caller hears of the step's own failure, which is handed through for use in a return
// statement.
StepFailure ImageSteps::Failed(StepFailure failure) {
  std::error_code ignored;
  fs::copy_file(files_.work2Bmp(), files_.work1Bmp(), fs::copy_options::overwrite_existing,
                ignored);
  return failure;
}

StepFailure ImageSteps::ToBitmap(int channel) {
  if (Work1pBmpConv(files_.base().c_str(), files_.work1Bmp().c_str(), channel) != 0)
    return Failed(StepFailure::Work1pBmpConv);
  return StepFailure::None;
}

}  // namespace tellix
