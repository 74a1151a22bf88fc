/*
 * Hands each image's records on in the order of the images, filling in an area per pixel where no
 * scale was found. The median is known only after the last image, so the first one that needs it
 * starts a queue that all later ones join. Finish must therefore follow the last Add: it writes
 * the queue, then reports the unscaled and straying images.
 */
#include "cli/scaled_images.h"

#include "tracing/image_objects.h"

namespace tellix {

Status ScaledImages::Add(const std::string& image, ImageTrace trace) {
  if (trace.failure.empty() && trace.scaleFound) sample_.Add(image, trace.areaPerPixel);
  // With --scale-default nothing waits. Otherwise, if A and C have scales and B has none, A is
  // written at once, B and C wait, and B gets the median of A and C.
  const bool waits = looked_ && !scaleDefault_ && trace.failure.empty() && !trace.scaleFound &&
                     !trace.records.empty();
  if (waits || !waiting_.empty()) {
    waiting_.push_back({image, std::move(trace)});
    return Status();
  }
  return Write(image, trace);
}

Status ScaledImages::Finish(TraceCounts& counts) {
  for (auto& [image, trace] : waiting_)
    if (Status written = Write(image, trace); !written.ok()) return written;
  waiting_.clear();
  // Write fills unscaled_, so this has to come after the queue is written.
  for (const auto& [image, fault] : unscaled_)
    counts.unscaled.push_back({image, "no scale object found (" + fault + "); " + UnscaledArea()});
  const auto strays = sample_.Strays();
  if (!strays.empty())
    counts.scaleSpread.push_back(
        {"the scales", "they vary; their median is " + AreaPerPixelText(sample_.Median()) +
                           " square millimetres per pixel"});
  for (const auto& stray : strays)
    counts.scaleSpread.push_back(
        {stray.image, "its scale gives " + AreaPerPixelText(stray.areaPerPixel)});
  return Status();
}

// Before the last Add the median given here may still change.
void ScaledImages::Describe(ImageQuality& quality) const {
  if (!quality.failure.empty()) return;
  if (!looked_) {
    quality.scale = place_ == ScalePlace::Resolution ? "the file's resolution" : "not looked for";
  } else if (quality.scalePixels > 0) {
    quality.scale = "found";
  } else {
    quality.scale = "not found";
    quality.areaPerPixel = UnscaledText();
  }
}

// The default wins over the median; kNoScaleAreaText serves when there is neither.
std::string ScaledImages::UnscaledText() const {
  if (scaleDefault_) return AreaPerPixelText(*scaleDefault_);
  return sample_.empty() ? kNoScaleAreaText : AreaPerPixelText(sample_.Median());
}

std::string ScaledImages::UnscaledArea() const {
  if (scaleDefault_)
    return "its objects have the area per pixel of --scale-default, " + UnscaledText();
  if (sample_.empty())
    return "no image has a scale: its objects have no area per pixel, " + UnscaledText();
  return "its objects keep the area per pixel of the sample's other images, " + UnscaledText();
}

// A failed trace writes nothing and still counts as success, so the run goes on.
Status ScaledImages::Write(const std::string& image, ImageTrace& trace) {
  if (!trace.failure.empty()) return Status();
  if (looked_ && !trace.scaleFound && !trace.records.empty()) {
    UseAreaPerPixel(trace, UnscaledText());
    unscaled_.push_back({image, trace.scaleFault});
  }
  return write_(trace.records);
}

}  // namespace tellix
