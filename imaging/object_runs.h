// The runs of a binary image and their 8-connected components, found in
// time linear in the number of runs: each row's runs are matched against
// the row above by one merge of the two sorted lists, and touching runs are
// joined in a union-find forest whose root is always the component's
// earliest run.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/gray_image.h"

namespace tellix {

// A maximal horizontal stretch of non-zero pixels.
struct Run {
  int row;
  int first;  // first column
  int last;   // last column
};

// Every run of the image, rows from the top, each row from the left.
std::vector<Run> FindRuns(const GrayImage& image);

// True when two runs of consecutive rows (`below` in the row under `above`)
// touch by an edge or a corner.
inline bool RunsTouch(const Run& below, const Run& above) {
  return below.first <= above.last + 1 && below.last >= above.first - 1;
}

// For every run (in the order of FindRuns) the index of the first run of
// its 8-connected component.
std::vector<std::uint32_t> ConnectRuns(const std::vector<Run>& runs);

}  // namespace tellix
