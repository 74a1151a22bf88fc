// Outlines digitised in other tools, read as polygons (polygon_outline.h):
//
// - a CSV table of points (`name,x,y`, a header row optional): one row per
//   point in outline order, each outline's rows one after another;
// - a tpsDig file (.tps): per specimen, from its "LM=" line on, the points
//   of each "OUTLINES=" block (its "POINTS=" runs), else its landmarks
//   ("LM=" points); "SCALE=" multiplies its coordinates; its name is its
//   "ID=", else its "IMAGE=" file's name without extension ("CURVES=", open
//   lines, are skipped);
// - an ImageJ XY coordinates text (one outline per file): a point per line
//   as x and y separated by tabs, commas or blanks (a row number before
//   them, as ImageJ's results tables have it, is skipped), a header line
//   optional; its y grows downward and is turned up.
//
// Coordinates keep their units; y points up, as a chain's. Each outline's
// place names its first line.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "formats/polygon_outline.h"
#include "formats/status.h"

namespace tellix {

using PolygonOutlines = std::vector<PolygonOutline>;

// Each fails (Damaged, "line N: ...") at a line that is not what the format
// allows, or CannotRead when the stream fails.
Result<PolygonOutlines> ReadCsvOutlines(std::istream& stream);
Result<PolygonOutlines> ReadTpsOutlines(std::istream& stream);
Result<PolygonOutline> ReadXyOutline(std::istream& stream, const std::string& name);

// The file's outlines by its extension: .csv, .tps, or .txt for an ImageJ
// file named after its stem; failures and places begin with the path.
// Refused for another extension.
Result<PolygonOutlines> ReadOutlineFile(const std::filesystem::path& path);

// Whether `path` has one of those extensions (in either letter case).
bool IsOutlineFile(const std::filesystem::path& path);

}  // namespace tellix
