// The dendrogram of a hierarchical clustering: the objects' names along the
// bottom (in their group's colour when groups are given, with a legend),
// each merge drawn at its height on a titled axis, and, when the tree is
// cut into k clusters, the cut as a dashed line.
#pragma once

#include <QPainter>
#include <string>
#include <vector>

#include "analysis/hierarchical_clustering.h"
#include "analysis/object_groups.h"

namespace tellix {

struct Dendrogram {
  const ClusterTree* tree = nullptr;
  std::vector<std::string> names;  // per object
  // The groups, or nullptr: every name in ink, no legend.
  const ObjectGroups* groups = nullptr;
  int clusters = 0;         // k of the cut; 0 for none
  std::string heightTitle;  // "height (Ward, PC1 to PC4)"
};

// The canvas the plot needs, in points: wider for more objects and with a
// legend, taller for longer names.
QSizeF DendrogramCanvas(const Dendrogram& plot);

void DrawDendrogram(QPainter& painter, const Dendrogram& plot);

}  // namespace tellix
