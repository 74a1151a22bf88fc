// Orbisk's part of the viewer frame: the .nef header at Open gives the number
// of harmonics per record, and each record's coefficients are summed into a
// closed curve of 360 points.
#pragma once

#include "formats/nef_file.h"
#include "viewers/viewer_program.h"

namespace tellix {

class NefViewer : public ViewerProgram {
 public:
  ViewerNames names() const override;

  // An optional "#CONST" and four tokens, then an optional "#HARMO" and the
  // number of harmonics; without "#HARMO" records have 20 harmonics.
  void ReadHeader(TextReader& reader) override;

  // Reserves the record's coefficients first (refusing the record before
  // reading anything when that fails), then reads the name and 4 times
  // harmoCount numbers converted like strtod.
  ViewerRecord ReadRecord(TextReader& reader) override;

  int harmoCount() const { return harmoCount_; }

 private:
  int harmoCount_ = kDefaultNefHarmonics;
};

}  // namespace tellix
