/*
 * Clusters the objects of a score file and writes the dendrogram, with a table of clusters on
 * request. RunCluster checks what it can of the command line before it reads the file, and the two
 * counts against what the file holds afterwards. The objects it keeps stand in one order in the
 * data matrix, the names and the cluster numbers, so that an index means the same object in each.
 * The tree is built once and serves both the drawing and the cut. The table comes last, so when it
 * fails the plot is already written.
 */
#include "cli/cluster_command.h"

#include <numeric>

#include "analysis/hierarchical_clustering.h"
#include "analysis/score_table.h"
#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/group_option.h"
#include "formats/files/replacing_file.h"
#include "formats/textio/csv.h"
#include "plots/dendrogram_plot.h"
#include "plots/plot_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix cluster: ";

// "height (Ward, PC1 to PC4)".
std::string HeightTitle(Linkage linkage, int components) {
  // Indexed by the enumerator's value: the order must be that of Linkage, and a new enumerator
  // needs its name here too.
  const char* names[] = {"Ward", "average linkage", "complete linkage"};
  return std::string("height (") + names[static_cast<int>(linkage)] + ", PC1" +
         (components > 1 ? " to PC" + std::to_string(components) : "") + ")";
}

// `groups` may be null, which leaves the group column out of the head and the rows alike.
// `clusters` is indexed by a name's position, so it needs an entry for each name.
void WriteClusterTable(std::ostream& out, const std::vector<std::string>& names,
                       const ObjectGroups* groups, const std::vector<int>& clusters) {
  CsvRow head;
  head.Label("name");
  if (groups) head.Label("group");
  head.Label("cluster").WriteTo(out);
  for (std::size_t i = 0; i < names.size(); ++i) {
    CsvRow row;
    row.Text(names[i]);
    if (groups) row.Text(groups->labels[groups->group[i]]);
    row.Count(clusters[i]).WriteTo(out);
  }
}

}  // namespace

int RunCluster(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kClusterSpec));
  if (!parsed) return ReportFailure(kClusterSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kClusterSpec, "a score file and -o OUT.pdf, .svg or .png are needed", err);
  const std::string word = parsed->Value("--method").value_or(LinkageWord(Linkage::Ward));
  const auto linkage = LinkageOfWord(word);
  if (!linkage)
    return UsageError(kClusterSpec,
                      "--method must be ward, average or complete, not \"" + word + "\"", err);
  // Without --k the count below stays 0 and there is no cut to write.
  if (parsed->Has("--csv") && !parsed->Has("--k"))
    return UsageError(kClusterSpec, "--csv writes each object's cluster: give --k N too", err);
  const Result<GroupSource> choice = ChooseGroups(*parsed);
  if (!choice) return ReportFailure(kClusterSpec, choice.status(), err);
  const std::string& path = parsed->positional()[0];
  const std::string output = *parsed->Value("-o");
  if (!PlotFormatOf(output))
    return UsageError(kClusterSpec, output + ": the output must be " + kPlotFormatsText, err);
  const auto scores = ReadScoreTable(path);
  if (!scores) {
    err << kName << scores.status().message() << "\n";
    return 1;
  }
  // Must come before the range checks: with no object the range for --k would be 1 to 0, which no
  // count fits.
  if (scores->objects() == 0) {
    err << kName << path << ": the score file holds no object\n";
    return 1;
  }
  // Both upper limits come from the file, so these options are checked only after it is read.
  // Without --k the count is 0, which lies outside the range a user may give and stands for no
  // cut.
  const auto components = parsed->IntValue("--pcs", scores->components, 1, scores->components);
  const auto k = parsed->IntValue("--k", 0, 1, scores->objects());
  if (!components || !k) {
    // When both counts are refused, only the message for --pcs is said.
    const Status& refused = components ? k.status() : components.status();
    err << kName << path << ": " << refused.message() << " (the file holds PC1 to PC"
        << scores->components << " of " << scores->objects() << " objects)\n";
    return 2;
  }
  // Groups by the default rule colour the names only when they tell objects
  // apart; a source asked for must group every name, and the objects a
  // table gives no group are left out.
  const auto sample = GroupSample(scores->names, *choice);
  if (!sample && GroupsAsked(*parsed)) {
    err << kName << sample.status().InFile(path).message() << "\n";
    return 1;
  }
  if (sample) WarnOfTableMismatch(kName, *sample, *choice, path, err);
  std::vector<int> members(static_cast<std::size_t>(scores->objects()));
  std::iota(members.begin(), members.end(), 0);
  // `members` maps a row of the data to an object of the file. It is the identity until objects
  // without a group drop out: with members 0, 2 and 5, row 2 holds object 5.
  if (sample && !sample->complete()) members = sample->members;

  Eigen::MatrixXd data(static_cast<Eigen::Index>(members.size()), *components);
  Dendrogram plot;
  for (std::size_t m = 0; m < members.size(); ++m) {
    plot.names.push_back(scores->names[static_cast<std::size_t>(members[m])]);
    for (int c = 0; c < *components; ++c)
      data(static_cast<Eigen::Index>(m), c) = scores->Score(members[m], c);
  }
  const ClusterTree tree = ClusterObjects(data, *linkage);
  // The plot holds pointers to the tree and to the sample's groups, so both must live until the
  // drawing is done.
  plot.tree = &tree;
  if (sample && sample->groups.count() > 1) plot.groups = &sample->groups;
  // --k was checked against all objects of the file, but fewer may be left: --k 10 on 12 objects
  // of which 8 have a group gives 8 clusters.
  plot.clusters = std::min(*k, static_cast<int>(members.size()));
  plot.heightTitle = HeightTitle(*linkage, *components);
  if (const Status plotted = WritePlot(output, DendrogramCanvas(plot),
                                       [&](QPainter& painter) { DrawDendrogram(painter, plot); });
      !plotted.ok()) {
    err << kName << output << ": " << plotted.message() << "\n";
    return 1;
  }
  out << kName << members.size() << " objects of " << path << " on PC1 to PC" << *components << ", "
      << LinkageWord(*linkage) << " linkage";
  if (plot.clusters > 0) out << ", " << plot.clusters << " clusters";
  out << " -> " << output << "\n";
  if (const auto csv = parsed->Value("--csv")) {
    ReplacingFile file(*csv);
    // A failure to open is not reported here; the code relies on Commit to return it.
    if (file.opened().ok())
      WriteClusterTable(file.stream(), plot.names, plot.groups, CutTree(tree, plot.clusters));
    if (const Status committed = file.Commit(); !committed.ok()) {
      err << kName << *csv << ": " << committed.message() << "\n";
      return 1;
    }
    out << kName << "the clusters -> " << *csv << "\n";
  }
  return 0;
}

}  // namespace tellix
