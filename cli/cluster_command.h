// tellix cluster SCORES.pcs --pcs K [--method ward|average|complete] [--k N]
//                -o OUT.(pdf|svg|png) [--csv OUT.csv] [--groups ... | --table ...]
//
// Hierarchical clustering of the objects of a score file on their first K
// scores, by Euclidean distance: the dendrogram with the objects' names, in
// their group's colour when groups tell them apart, and with --k the cut
// into N clusters and each object's cluster.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "cluster"). Returns the exit
// status: 0 done, 1 the clustering or a file failed, 2 a usage error.
int RunCluster(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
