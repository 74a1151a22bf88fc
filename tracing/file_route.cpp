/*
 * Passes each tracing step on to the ImageSteps working on this route's files. GrayScale stores
 * its channel, and the later steps, which take none themselves, act on the stored one, so it has
 * to run before them.
 */
#include "tracing/file_route.h"

#include "tracing/image_objects.h"

namespace tellix {

LoadedImage FileRoute::Load(const std::filesystem::path& image) {
  // The folder is checked here and in no later step, so a batch must stop when loading fails.
  if (!files_.ok()) return {false, "cannot create a private temporary folder", 0, 0, {}};
  return steps_.Load(image);
}

StepFailure FileRoute::GrayScale(int channel) {
  // Stored before the step runs, so a failed step changes the channel too.
  channel_ = channel;
  return steps_.GrayScale(channel);
}

int FileRoute::MakeHistogram(Histogram& histogram) {
  return steps_.MakeHistogram(channel_, histogram);
}

StepFailure FileRoute::Binarize(int threshold, bool brightObjects) {
  return steps_.Binarize(channel_, threshold, brightObjects);
}

StepFailure FileRoute::EroDil(int times) {
  return steps_.EroDil(channel_, times);
}

StepFailure FileRoute::DilEro(int times) {
  return steps_.DilEro(channel_, times);
}

StepFailure FileRoute::Separate() {
  return steps_.Separate(channel_);
}

StepFailure FileRoute::Label(int minSize, int scanDirection, LabeledObjects& labeled) {
  std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE> table;
  const StepFailure failure = steps_.Label(channel_, minSize, scanDirection, table);
  // On failure `labeled` stays as the caller passed it.
  if (failure != StepFailure::None) return failure;
  labeled.objects = TableObjects(table);
  // Full means one object fewer than the table has entries.
  labeled.tableFull = labeled.objects.size() + 1 == table.size();
  return StepFailure::None;
}

StepFailure FileRoute::ChainCode(const std::vector<ObjectRecord>& objects, int scanDirection,
                                 std::vector<Chain>& chains) {
  return steps_.ChainCode(channel_, objects, scanDirection, chains);
}

QImage FileRoute::Picture() const {
  return steps_.CurrentImage();
}

}  // namespace tellix
