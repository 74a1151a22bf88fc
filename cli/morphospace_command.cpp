/*
 * Plots the scores of two components against each other, from a PCA result and a score table. The
 * options are checked before either table is read, and the components only after both, because the
 * permitted range depends on the two files. Outlines behind the points are optional: several steps
 * decide whether they can be drawn, and the outcome settles which axes the shape function uses.
 * The plot refers to local variables of RunMorphospace, so it is written before that function
 * returns.
 */
#include "cli/morphospace_command.h"

#include <numeric>

#include "analysis/outline_points.h"
#include "analysis/score_table.h"
#include "analysis/standardised_axes.h"
#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/correlation_axes.h"
#include "cli/group_option.h"
#include "cli/input_kind.h"
#include "cli/plot_options.h"
#include "formats/textio/number_format.h"
#include "plots/morphospace_plot.h"
#include "plots/plot_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix morphospace: ";

// The match is exact, so "Hull" is refused. Without the option the region is a hull.
Result<GroupRegion> RegionOption(const Arguments& args) {
  const std::string region = args.Value("--regions").value_or("hull");
  if (region == "hull") return GroupRegion::Hull;
  if (region == "ellipse") return GroupRegion::Ellipse;
  if (region == "none") return GroupRegion::None;
  return Status(StatusCode::Refused,
                "--regions must be hull, ellipse or none, not \"" + region + "\"");
}

// "PC1 (62.3 %)": the component's share of the total variance.
std::string AxisTitle(const PrincipalAxes& axes, int component) {
  // With eigenvalues 6, 3 and 1, component 2 has 100 * 3 / 10 of the total, so the title is "PC2
  // (30.0 %)".
  const double total = std::accumulate(axes.eigenvalues.begin(), axes.eigenvalues.end(), 0.0);
  // Components count from 1 and the eigenvalues from 0, hence the - 1. A total of zero gives a
  // share of 0 instead of a division by zero.
  const double share = total > 0 ? 100 * axes.eigenvalues[component - 1] / total : 0;
  return "PC" + std::to_string(component) + " (" + FormatFixed(share, 0, 1) + " %)";
}

}  // namespace

int RunMorphospace(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kMorphospaceSpec));
  if (!parsed) return ReportFailure(kMorphospaceSpec, parsed.status(), err);
  // The test for -o also guards the dereference of its value further down.
  if (parsed->positional().size() != 2 || !parsed->Value("-o"))
    return UsageError(kMorphospaceSpec,
                      "a PCA result file, a score file and -o OUT.pdf, .svg or .png are needed",
                      err);
  const auto region = RegionOption(*parsed);
  if (!region) return ReportFailure(kMorphospaceSpec, region.status(), err);
  const Result<GroupSource> choice = ChooseGroups(*parsed);
  if (!choice) return ReportFailure(kMorphospaceSpec, choice.status(), err);
  const std::string& resultPath = parsed->positional()[0];
  const std::string& scorePath = parsed->positional()[1];
  const std::string output = *parsed->Value("-o");
  if (!InputIsOfKind(kMorphospaceSpec, resultPath, FileKind::PcaResult, err) ||
      !InputIsOfKind(kMorphospaceSpec, scorePath, FileKind::Scores, err))
    return 1;
  if (!PlotFormatOf(output))
    return UsageError(kMorphospaceSpec, output + ": the output must be " + kPlotFormatsText, err);
  // A correlation result's outlines need the analysed NEF file; without it
  // the plot is drawn without them.
  auto result = ReadResultAxes(resultPath, true);
  // The reason the outlines cannot be had; it stays empty when the fuller read succeeds, which is
  // how the later steps tell the two apart.
  std::string withoutOutlines;
  if (!result) {
    // The message is taken before the result is overwritten, or the reason would be lost. When
    // both reads fail, the first failure stays in place and is the one reported.
    if (auto plain = ReadResultAxes(resultPath, false)) {
      withoutOutlines = result.status().message();
      result = std::move(plain);
    }
  }
  if (!result) {
    err << kName << result.status().message() << "\n";
    return 1;
  }
  const auto scores = ReadScoreTable(scorePath);
  if (!scores) {
    err << kName << scores.status().message() << "\n";
    return 1;
  }
  if (scores->objects() == 0) {
    err << kName << scorePath << ": the score file holds no object\n";
    return 1;
  }
  // The chosen pair indexes the score columns as well as the eigenvalues, so the smaller count is
  // the limit: 5 score components and 8 axes give a limit of 5.
  const auto pcs = ComponentPair(*parsed, std::min(scores->components, result->axes.size));
  if (!pcs) {
    err << kName << pcs.status().message() << " (" << scorePath << " holds PC1 to PC"
        << scores->components << ")\n";
    // A pair that does not fit counts as a usage error, so this exit differs from the file
    // failures around it.
    return 2;
  }
  // Groups by the default rule colour the plot only when they tell objects
  // apart; a pattern that was asked for must find a group in every name. The
  // objects a table gives no group are left out.
  const Result<SampleGroups> sample = GroupSample(scores->names, *choice);
  if (!sample && GroupsAsked(*parsed)) {
    err << kName << sample.status().InFile(scorePath).message() << "\n";
    return 1;
  }
  if (sample) WarnOfTableMismatch(kName, *sample, *choice, scorePath, err);
  // Starts as every row, 0 to n - 1, and is narrowed to the sample's members only when some
  // objects have no group.
  std::vector<int> shown(static_cast<std::size_t>(scores->objects()));
  std::iota(shown.begin(), shown.end(), 0);
  if (sample && !sample->complete()) shown = sample->members;
  const bool standardised = scores->kind == ScoreKind::Standardised;
  // The two files contradict each other here, so the command stops instead of warning.
  if (result->covariance && standardised) {
    err << kName << scorePath << " holds the scores of standardised coefficients, which only a "
        << "correlation result has; " << resultPath << " is a covariance result\n";
    return 1;
  }
  // The outlines behind the scores belong to the scores' own axes: a
  // correlation result's in the coefficients' units fit its standardised
  // scores only.
  bool outlines = withoutOutlines.empty();
  // The order of the branches matters: classic scores of a correlation result rule outlines out
  // even when they could be read, and then only this warning is printed, not the one about the
  // missing outlines.
  if (!result->covariance && !standardised) {
    err << kName << "warning: " << scorePath << " holds the classic scores of the correlation "
        << "result " << resultPath << kMorphospaceClassicScoresWarning << "\n";
    outlines = false;
  } else if (!outlines) {
    err << kName << "warning: " << withoutOutlines << "; the plot is drawn without outlines\n";
  } else if (!result->covariance) {
    err << kName << "note: " << resultPath << " " << kMorphospaceCorrelationNote << "\n";
  }
  // A correlation result's axes are converted with its deviations so that the outlines come out in
  // coefficient units. The conversion is skipped when no outline will be drawn. The axis titles
  // keep using the unconverted axes, whose eigenvalues give the shares.
  const PrincipalAxes shapeAxes = result->covariance || !outlines
                                      ? result->axes
                                      : AxesInCoefficientUnits(result->axes, result->deviations);
  Morphospace plot;
  plot.xTitle = AxisTitle(result->axes, pcs->first);
  plot.yTitle = AxisTitle(result->axes, pcs->second);
  for (const int i : shown)
    plot.points.push_back({scores->Score(i, pcs->first - 1), scores->Score(i, pcs->second - 1)});
  // A single group leaves the pointer null, which also drops the group count from the closing
  // message.
  if (sample && sample->groups.count() > 1) plot.groups = &sample->groups;
  plot.region = *region;
  // The function captures by reference and runs while the plot is being drawn, so shapeAxes and
  // pcs must outlive WritePlot.
  if (outlines)
    plot.shapeAt = [&](double x, double y) {
      return ReconstructOutline(
          CoefficientsAtScores(shapeAxes, pcs->first - 1, x, pcs->second - 1, y));
    };
  if (const Status plotted = WritePlot(output, MorphospaceCanvas(plot),
                                       [&](QPainter& painter) { DrawMorphospace(painter, plot); });
      !plotted.ok()) {
    err << kName << output << ": " << plotted.message() << "\n";
    return 1;
  }
  // The count is of the objects plotted, which can be fewer than the score file holds.
  out << kName << shown.size() << " objects of " << scorePath << " on PC" << pcs->first << " and PC"
      << pcs->second << " of " << resultPath;
  if (plot.groups) out << ", " << plot.groups->count() << " groups";
  out << " -> " << output << "\n";
  return 0;
}

}  // namespace tellix
