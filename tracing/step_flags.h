// The eight flags that decide which of the chain coder's steps and views are
// enabled, and how each step sets them.
#pragma once

namespace tellix {

struct StepFlags {
  bool imageShown = false;   // the views and the zoom
  bool beforeImage = false;  // "Before Processing"
  bool firstSteps = false;   // "Select Area", "Gray Scale"
  bool histogram = false;    // "Make Histogram"
  bool binarize = false;     // "Binarize Image"
  bool filters = false;      // "Ero Dil Filter", "Dil Ero Filter", "Labeling Object"
  bool chainCoding = false;  // "Chain Coding"
  bool save = false;         // "Save to File"

  bool operator==(const StepFlags&) const = default;

  void AfterLoad() { *this = {.imageShown = true, .firstSteps = true}; }
  void AfterSelect() { imageShown = beforeImage = true; }
  void AfterGrayScale() {
    imageShown = beforeImage = histogram = true;
    firstSteps = false;
  }
  void AfterHistogram() { binarize = true; }
  void AfterBinarize() {
    imageShown = beforeImage = filters = true;
    histogram = binarize = false;
  }
  // Ero Dil and Dil Ero Filter; the objects must be labeled anew.
  void AfterFilter() {
    imageShown = beforeImage = true;
    chainCoding = save = false;
  }
  // The chains of an earlier table are not saved with the new one.
  void AfterLabeling() {
    chainCoding = true;
    save = false;
  }
  void AfterChainCoding() { save = true; }
  void AfterSave() { imageShown = beforeImage = filters = chainCoding = save = false; }
};

}  // namespace tellix
