// The traced images of a run on their way to the chain code file, in input
// order. An image without a scale object takes --scale-default, or else the
// area per pixel of the run's scales, which is known only when every image
// is traced: from the first such image on, the images wait for the end, so
// the file keeps the input order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/quality_table.h"
#include "cli/sample_scale.h"
#include "cli/trace_command.h"
#include "formats/chain_record.h"
#include "formats/status.h"
#include "tracing/image_trace.h"

namespace tellix {

class ScaledImages {
 public:
  // `write` appends an image's records to the chain code file, or says why
  // it cannot.
  using Writer = std::function<Status(const std::vector<ChainRecord>&)>;
  ScaledImages(ScalePlace place, std::optional<double> scaleDefault, Writer write)
      : place_(place), looked_(place != ScalePlace::None && place != ScalePlace::Resolution),
        scaleDefault_(scaleDefault), write_(std::move(write)) {}

  // The next image in input order; fails when the file cannot be written.
  Status Add(const std::string& image, ImageTrace trace);

  // Writes the images that waited and notes in `counts` the images without
  // a scale and the spread of the scales; fails when the file cannot be
  // written.
  Status Finish(TraceCounts& counts);

  // Where the area per pixel of a traced image's records came from, and
  // for an image without a scale object, what it is.
  void Describe(ImageQuality& quality) const;

 private:
  // The area per pixel of the images without a scale, as written, and a
  // sentence on where it comes from.
  std::string UnscaledText() const;
  std::string UnscaledArea() const;
  Status Write(const std::string& image, ImageTrace& trace);

  const ScalePlace place_;
  const bool looked_;  // for a scale object
  const std::optional<double> scaleDefault_;
  const Writer write_;
  SampleScale sample_;
  std::vector<std::pair<std::string, ImageTrace>> waiting_;
  std::vector<std::pair<std::string, std::string>> unscaled_;  // image, why
};

}  // namespace tellix
