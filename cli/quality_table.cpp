/*
 * Writes one CSV row per image into a ReplacingFile, which takes the place of the old table only
 * on Commit; a file that cannot be opened ends it before any row.
 */
#include "cli/quality_table.h"

#include "formats/files/replacing_file.h"
#include "formats/textio/csv.h"

namespace tellix {

Status WriteQualityTable(const std::filesystem::path& path,
                         const std::vector<ImageQuality>& images) {
  ReplacingFile file(path);
  if (!file.opened().ok()) return file.opened().InFile(path);
  CsvRow head;
  for (const char* label :
       {"image", "data_name", "failure", "threshold", "objects_kept", "dropped_too_small",
        "at_border", "scale", "scale_pixels", "area_per_pixel", "warnings"})
    head.Label(label);
  head.WriteTo(file.stream());
  for (const ImageQuality& q : images) {
    std::string warnings;
    for (const std::string& warning : q.warnings) warnings += (warnings.empty() ? "" : "; ") + warning;
    CsvRow row;
    row.Text(q.image).Text(q.dataName).Text(q.failure);
    if (q.failure.empty()) {
      row.Count(q.threshold).Count(q.kept).Count(q.tooSmall).Count(q.atBorder).Label(q.scale);
      // A count of 0 leaves the cell empty, so that it is not read as a measured length.
      if (q.scalePixels > 0)
        row.Count(q.scalePixels);
      else
        row.Label("");
      row.Label(q.areaPerPixel);
    } else {
      // Seven empty cells stand for threshold to area per pixel, so that the warnings stay in the
      // eleventh column.
      for (int i = 0; i < 7; ++i) row.Label("");
    }
    row.Text(warnings).WriteTo(file.stream());
  }
  return file.Commit().InFile(path);
}

}  // namespace tellix
