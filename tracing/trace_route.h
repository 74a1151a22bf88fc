// The steps of one image as a batch runs them, whichever way the image
// travels between them: through the work files and the libraries' exports
// (the file route, as the main window does) or held in memory (the memory
// route). TraceImage walks either in the same order and applies the same
// rules between the steps, so both write the same records.
#pragma once

#include <filesystem>
#include <vector>

#include <QImage>

#include "imaging/pixolen.h"
#include "tracing/image_steps.h"
#include "tracing/work_bitmap.h"

namespace tellix {

// The objects a labeling kept, in its order.
struct LabeledObjects {
  std::vector<ObjectRecord> objects;
  bool tableFull = false;  // the object table is full: any further objects are left out
};

class TraceRoute {
 public:
  virtual ~TraceRoute() = default;

  // Load Image: the image file becomes the current image; the message names
  // the file when it cannot.
  virtual LoadedImage Load(const std::filesystem::path& image) = 0;

  // Gray Scale: the channel (0 red, 1 green, 2 blue) becomes the grey image
  // that every later step works on.
  virtual StepFailure GrayScale(int channel) = 0;

  // Make Histogram: fills `histogram` from the grey image and returns the
  // discriminant threshold, or a negative status.
  virtual int MakeHistogram(Histogram& histogram) = 0;

  // Binarize Image: levels below `threshold` become objects (white), the
  // others background; bright objects the other way round.
  virtual StepFailure Binarize(int threshold, bool brightObjects) = 0;

  // Ero Dil Filter (opening) and Dil Ero Filter (closing), `times` each way.
  virtual StepFailure EroDil(int times) = 0;
  virtual StepFailure DilEro(int times) = 0;

  // Touching objects apart: the watershed between them is cleared
  // (imaging/separation.h).
  virtual StepFailure Separate() = 0;

  // Labeling Object: objects of more than `minSize` pixels are kept (scan
  // direction 0 "Y", 1 "X").
  virtual StepFailure Label(int minSize, int scanDirection, LabeledObjects& labeled) = 0;

  // Chain Coding: traces `objects` (in their order, as the labeling of the
  // same scan direction gave them).
  virtual StepFailure ChainCode(const std::vector<ObjectRecord>& objects, int scanDirection,
                                std::vector<Chain>& chains) = 0;

  // The current image as a picture, for the contact sheet: in colour after
  // Load, black and white after the filters.
  virtual QImage Picture() const = 0;
};

}  // namespace tellix
