#include "cli/traced_image_report.h"

#include "formats/chain_record.h"
#include "tracing/image_objects.h"

namespace tellix {

// Why an image may have given no object, and what to try.
std::string NoObjectMessage(const ImageTrace& trace) {
  const MainLevels& levels = trace.mainLevels;
  std::string text = "no object found at threshold " + std::to_string(trace.threshold);
  if (!levels.bright)
    return text + "; the image has one grey level, " + std::to_string(levels.dark);
  return text + "; the image's two main levels are " + std::to_string(levels.dark) + " and " +
         std::to_string(*levels.bright) + ": try --threshold " +
         std::to_string(MiddleThreshold(levels));
}

// What the user must hear of one traced image besides its records.
std::vector<std::string> ImageWarnings(const ImageTrace& trace) {
  std::vector<std::string> warnings = trace.loadNotes;
  if (trace.fallbackThreshold)
    warnings.push_back("no discriminant threshold (an image of one grey level); binarised at " +
                       std::to_string(kFallbackThreshold));
  if (trace.moreObjectsFound)
    warnings.push_back(
        "256 objects were kept, as many as a table holds; any further objects are left out");
  if (trace.records.empty()) warnings.push_back(NoObjectMessage(trace));
  for (const auto& name : trace.partlyTraced)
    warnings.push_back(name +
                       ": the outline goes round part of the object only (its start pixel is the "
                       "only link between two parts); the chain is written as traced");
  for (const auto& name : trace.tooLong)
    warnings.push_back(name + ": the outline has more than " + std::to_string(kMaxChainCodes) +
                       " codes, more than Harmonex and the viewers take (see tellix efa "
                       "--max-codes)");
  return warnings;
}

void ReportTracedImage(const std::string& image, const ImageTrace& trace, ImageQuality& quality,
             TraceCounts& counts, std::ostream& err) {
  quality.image = image;
  quality.failure = trace.failure;
  if (!trace.failure.empty()) {
    err << "tellix trace: " << image << ": " << trace.failure << "\n";
    ++counts.failed;
    counts.skipped.push_back({image, "skipped: " + trace.failure});
    return;
  }
  quality.threshold = trace.threshold;
  quality.kept = static_cast<long long>(trace.records.size());
  quality.scalePixels = trace.scaleFound ? std::stoll(trace.scale.info[3]) : 0;
  quality.areaPerPixel =
      trace.areaPerPixel > 0 ? AreaPerPixelText(trace.areaPerPixel) : kNoScaleAreaText;
  quality.warnings = ImageWarnings(trace);
  if (!trace.scaleFault.empty() && !trace.records.empty())
    quality.warnings.push_back("no scale object: " + trace.scaleFault);
  if (quality.atBorder)
    quality.warnings.push_back(
        quality.atBorder == 1
            ? "1 object reaches the border and is traced without its outermost pixels"
            : std::to_string(quality.atBorder) +
                  " objects reach the border and are traced without their outermost pixels");
  for (const std::string& warning : quality.warnings)
    err << "tellix trace: " << image << ": " << warning << "\n";
  if (trace.records.empty()) counts.skipped.push_back({image, "skipped: " + NoObjectMessage(trace)});
  counts.objects += static_cast<long long>(trace.records.size());
  counts.scales += trace.scaleFound;
  counts.empty += trace.records.empty();
  counts.partly += static_cast<long long>(trace.partlyTraced.size());
}

}  // namespace tellix
