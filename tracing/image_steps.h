// The chain coder's steps on one image, without windows: each step calls the
// bitmap and image libraries in its order on the work files and says how it
// ended. The main window and `tellix trace` both run them, so the two make
// the same files.
//
// A step that changes the current image first copies "~work1.bmp" onto
// "~work2.bmp"; when it fails, it copies "~work2.bmp" back, so the image
// shown before the step is never lost.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <QImage>

#include "imaging/pixolen.h"
#include "tracing/step_messages.h"
#include "tracing/work_bitmap.h"
#include "tracing/work_files.h"

namespace tellix {

enum class StepFailure {
  None,
  Copy,           // ~work1.bmp could not be saved as ~work2.bmp
  PartialBmp,     // the rectangle is not inside the image, or the cut failed
  RastolaConv,    // the bitmap could not be split into channels (Gray Scale)
  Work1pBmpConv,  // the channel could not be written as the bitmap
  LookupFilter,
  EroDilFilter,
  DilEroFilter,
  Separate,  // the channel could not be read or written back
  Labeling,
  ChainCoding,
  FindThreshold,  // the histogram could not be made (only a batch stops there)
};

// The message box for a failed step.
StepMessage FailureMessage(StepFailure failure);

// Grey levels of the histogram and the shares of the pixels at each.
using Histogram = std::array<double, 256>;

// A corner of the area selection, in image pixels.
struct ImagePoint {
  int x = 0;
  int y = 0;
};

// Direction codes of one traced outline, without the terminator.
using Chain = std::vector<std::int16_t>;

class ImageSteps {
 public:
  // The files must outlive the steps.
  explicit ImageSteps(const WorkFiles& files) : files_(files) {}

  // Load Image: the image file becomes "~work1.bmp".
  LoadedImage Load(const std::filesystem::path& image);

  // Select: the rectangle of the two corners (in either order) is cut out.
  StepFailure Select(ImagePoint first, ImagePoint second);

  // Gray Scale: the channel (0 red, 1 green, 2 blue) becomes the grey image.
  StepFailure GrayScale(int channel);

  // The current image ("~work1.bmp"), a null image when it cannot be read.
  QImage CurrentImage() const;

  // Make Histogram: fills `histogram` from the channel files of Gray Scale
  // and returns the discriminant threshold, or a negative status.
  int MakeHistogram(int channel, Histogram& histogram);

  // Binarize Image: levels below `threshold` become objects (white), the
  // others background; bright objects the other way round.
  StepFailure Binarize(int channel, int threshold, bool brightObjects);

  // Ero Dil Filter (opening) and Dil Ero Filter (closing), `times` each way.
  StepFailure EroDil(int channel, int times);
  StepFailure DilEro(int channel, int times);

  // Touching objects apart (a batch's step, not the window's): the
  // watershed between them is cleared.
  StepFailure Separate(int channel);

  // Labeling Object: objects of more than `minSize` pixels are kept and
  // `table` receives the first 256 of them (scan direction 0 "Y", 1 "X").
  StepFailure Label(int channel, int minSize, int scanDirection,
                    std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE>& table);

  // Chain Coding: traces `objects` (in their order, as the labeling of the
  // same scan direction gave them) and reads the chains back.
  StepFailure ChainCode(int channel, const std::vector<ObjectRecord>& objects, int scanDirection,
                        std::vector<Chain>& chains);

 private:
  bool SaveBefore();
  StepFailure Failed(StepFailure failure);
  StepFailure ToBitmap(int channel);

  const WorkFiles& files_;
};

}  // namespace tellix
