// Which of the analysis program's commands are enabled in each of its four
// states: nothing open, a NEF file open, a NEF file and a result, a result
// only. Buttons and their menu items go together.
#pragma once

namespace tellix {

struct CommandEnabling {
  bool open = false;      // Open NEF file
  bool close = false;     // Close whole files
  bool load = false;      // Load PCA result file
  bool analysis = false;  // Principal component analysis
  bool results = false;   // Calculate scores, Reconstruct contours, Make report

  bool operator==(const CommandEnabling&) const = default;
};

// `resultWhole` is false for a result file the reader could not read to its
// end: its window shows what was read, and nothing is computed from it.
inline CommandEnabling EnablingFor(bool nefOpen, bool resultLoaded, bool resultWhole) {
  return {.open = !nefOpen && !resultLoaded,
          .close = nefOpen || resultLoaded,
          .load = !nefOpen,
          .analysis = nefOpen,
          .results = resultLoaded && resultWhole};
}

}  // namespace tellix
