#include "imaging/labeling.h"

#include <algorithm>
#include <limits>

#include "imaging/object_runs.h"

namespace tellix {
namespace {

void ClearBorder(GrayImage& image) {
  const int w = image.width();
  const int h = image.height();
  std::fill_n(image.row(0), w, std::uint8_t{0});
  std::fill_n(image.row(h - 1), w, std::uint8_t{0});
  for (int y = 0; y < h; ++y) image.at(0, y) = image.at(w - 1, y) = 0;
}

// The area and start pixel of one object, gathered from its runs in scan
// order. The start begins at the sentinel (width, height); a run replaces it
// only when it lies strictly higher (top-row rule) or strictly further left
// (left-column rule), so ties keep the run met first.
struct ObjectSum {
  std::int64_t area = 0;
  int sx;
  int sy;

  void Add(const Run& run, ScanRule rule) {
    area += run.last - run.first + 1;
    if (rule == ScanRule::TopRow ? run.row < sy : run.first < sx) {
      sx = run.first;
      sy = run.row;
    }
  }
};

}  // namespace

std::vector<LabeledObject> LabelObjects(GrayImage& image, std::int32_t minSize, ScanRule rule) {
  ClearBorder(image);
  const std::vector<Run> runs = FindRuns(image);
  const std::vector<std::uint32_t> component = ConnectRuns(runs);

  // A component's root is its first run, so the objects are numbered in
  // the order in which their roots come in the scan.
  std::vector<std::uint32_t> number(runs.size());
  std::vector<ObjectSum> objects;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (component[i] == i) {
      number[i] = static_cast<std::uint32_t>(objects.size());
      objects.push_back({0, image.width(), image.height()});
    }
    number[i] = number[component[i]];
    objects[number[i]].Add(runs[i], rule);
  }

  for (std::size_t i = 0; i < runs.size(); ++i)
    if (objects[number[i]].area <= minSize)
      std::fill(image.row(runs[i].row) + runs[i].first, image.row(runs[i].row) + runs[i].last + 1,
                std::uint8_t{0});

  std::vector<LabeledObject> kept;
  for (const ObjectSum& o : objects)
    if (o.area > minSize)
      kept.push_back({static_cast<std::int32_t>(
                          std::min<std::int64_t>(o.area, std::numeric_limits<std::int32_t>::max())),
                      o.sx, o.sy});
  return kept;
}

}  // namespace tellix
