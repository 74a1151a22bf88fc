#include "cli/shapes_command.h"

#include "analysis/group_means.h"
#include "analysis/outline_points.h"
#include "cli/arguments.h"
#include "cli/command_specs.h"
#include "cli/input_kind.h"
#include "cli/group_option.h"
#include "plots/group_shapes_plot.h"
#include "plots/plot_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix shapes: ";

}  // namespace

int RunShapes(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto parsed = Arguments::Parse(args, AllOptions(kShapesSpec), error);
  if (parsed && (parsed->positional().size() != 1 || !parsed->Value("-o")))
    error = "one NEF file and -o OUT.pdf, .svg or .png are needed";
  if (!parsed || !error.empty()) {
    WriteUsageError(kShapesSpec, error, err);
    return 2;
  }
  const Result<GroupSource> groups = ChooseGroups(*parsed);
  if (!groups) return ReportGroupFailure(kShapesSpec, groups.status(), err);
  const std::string& nef = parsed->positional()[0];
  const std::string output = *parsed->Value("-o");
  if (!InputIsOfKind(kShapesSpec, nef, FileKind::Nef, err)) return 1;
  if (!PlotFormatOf(output)) {
    WriteUsageError(kShapesSpec, output + ": the output must be " + kPlotFormatsText, err);
    return 2;
  }
  const auto means = ReadGroupMeans(nef, *groups, error);
  if (!means) {
    err << kName << nef << ": " << error << "\n";
    return 1;
  }
  WarnOfTableMismatch(kName, means->sample, *groups, nef, err);
  GroupShapes plot;
  plot.labels = means->sample.groups.labels;
  plot.sizes = means->sample.groups.sizes;
  for (const auto& coefficients : means->means)
    plot.outlines.push_back(ReconstructOutline(coefficients));
  if (const auto failure = WritePlot(output, GroupShapesCanvas(plot),
                                     [&](QPainter& painter) { DrawGroupShapes(painter, plot); })) {
    err << kName << output << ": " << *failure << "\n";
    return 1;
  }
  const int count = means->sample.groups.count();
  out << kName << "the mean outline"
      << (count == 1 ? " of 1 group" : "s of " + std::to_string(count) + " groups") << " of " << nef
      << " -> " << output << "\n";
  return 0;
}

}  // namespace tellix
