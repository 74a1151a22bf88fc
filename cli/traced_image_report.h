// What tellix trace says of one traced image besides its records: on the
// error stream as it comes, in the counts of the summary and in the image's
// row of the quality table.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/quality_table.h"
#include "cli/trace_command.h"
#include "tracing/image_trace.h"

namespace tellix {

// Why an image may have given no object, and what to try.
std::string NoObjectMessage(const ImageTrace& trace);

// What the user must hear of one traced image besides its records.
std::vector<std::string> ImageWarnings(const ImageTrace& trace);

// Counts the image, fills its row of the quality table (but for the scale,
// which ScaledImages describes) and writes its failure or warnings to `err`.
// `quality` holds the counts of the image's pictures already.
void ReportTracedImage(const std::string& image, const ImageTrace& trace, ImageQuality& quality,
                       TraceCounts& counts, std::ostream& err);

}  // namespace tellix
