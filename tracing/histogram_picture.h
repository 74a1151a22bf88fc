// The picture of a grey-level histogram under the processing steps: 128
// bars of two levels each, in the colour of the channel, scaled so that the
// largest bar fills ten elevenths of the height.
#pragma once

#include <QImage>

#include "tracing/image_steps.h"

namespace tellix {

inline constexpr int kHistogramWidth = 140;
inline constexpr int kHistogramHeight = 55;

// A white picture; with bars when `histogram` holds any pixel (a failed
// threshold search leaves it empty).
QImage HistogramPicture(const Histogram& histogram, int channel);

// The white picture with no bars.
QImage BlankHistogramPicture();

}  // namespace tellix
