// The memory route of a batch: each image is read once into the grey image
// the steps work on, and the image library's own operations (those its
// exports run on channel files) change it in place. No work bitmap, no
// channel file, no work folder; the records are those of the file route,
// but that the labeling keeps every object, not the first 256.
#pragma once

#include "imaging/gray_image.h"
#include "tracing/trace_route.h"

namespace tellix {

class MemoryRoute final : public TraceRoute {
 public:
  LoadedImage Load(const std::filesystem::path& image) override;
  StepFailure GrayScale(int channel) override;
  int MakeHistogram(Histogram& histogram) override;
  StepFailure Binarize(int threshold, bool brightObjects) override;
  StepFailure EroDil(int times) override;
  StepFailure DilEro(int times) override;
  StepFailure Separate() override;
  StepFailure Label(int minSize, int scanDirection, LabeledObjects& labeled) override;
  StepFailure ChainCode(const std::vector<ObjectRecord>& objects, int scanDirection,
                        std::vector<Chain>& chains) override;
  QImage Picture() const override;

 private:
  std::filesystem::path source_;
  DecodedImage decoded_;  // until Gray Scale takes its channel
  GrayImage grey_;
};

}  // namespace tellix
