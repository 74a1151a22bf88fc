// The file route of a batch: the main window's steps on the work files of
// one private folder, the libraries' exports doing the work.
#pragma once

#include "tracing/image_steps.h"
#include "tracing/trace_route.h"
#include "tracing/work_files.h"

namespace tellix {

class FileRoute final : public TraceRoute {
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

  // The work files, for tests that look at them.
  const WorkFiles& files() const { return files_; }

 private:
  WorkFiles files_;
  ImageSteps steps_{files_};
  int channel_ = 0;  // the channel of the last Gray Scale
};

}  // namespace tellix
