// The efa command's road for outlines given as coordinates (CSV, tpsDig,
// ImageJ XY files, formats/point_outline_files.h): each polygon checked,
// analysed by the same sums as a chain and normalised as a chain is, so
// that the NEF records are those a chain of the same corners gives.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/efa_command.h"
#include "converter/object_normalization.h"

namespace tellix {

struct OutlineConversion {
  int harmonics;
  NormMethod method;
  bool halfTurn;
  bool keepGoing;  // go on after an outline that cannot be converted
  int jobs;
};

// Writes the records of every outline of `files`, in order, to `nef`, and
// names on `err` each outline it cannot convert (which ends the run unless
// `keepGoing`). A file that cannot be read is named and sets
// counts.readFailed: the NEF file is then not to be put in place.
ConversionCounts ConvertOutlineFiles(const std::vector<std::filesystem::path>& files,
                                     const OutlineConversion& conversion, std::ostream& nef,
                                     std::ostream& err);

}  // namespace tellix
