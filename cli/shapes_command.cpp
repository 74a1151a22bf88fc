/*
 * Draws the mean outline of each group of a NEF file as a plot and, on request, writes the same
 * points as a CSV table. RunShapes settles the options before ReadGroupMeans does the reading,
 * then fills one GroupShapes whose labels, sizes, outlines and bands share the group index g. The
 * plot is written first and the table second, both from that one object, so they show the same
 * numbers. A failure returns at once, so a table that cannot be written leaves the finished plot
 * in place.
 */
#include "cli/shapes_command.h"

#include <limits>

#include "analysis/bootstrap_band.h"
#include "analysis/group_means.h"
#include "analysis/outline_points.h"
#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/group_option.h"
#include "cli/input_kind.h"
#include "formats/files/replacing_file.h"
#include "formats/textio/csv.h"
#include "plots/group_shapes_plot.h"
#include "plots/plot_file.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix shapes: ";
constexpr int kMostResamples = 100'000;

// One row per point of each group's mean outline: its coordinates and,
// with a band, the band's edges there.
void WriteOutlineTable(std::ostream& out, const GroupShapes& plot) {
  CsvRow head;
  head.Label("group").Label("point").Label("x").Label("y");
  // The rows test the same condition, so head and rows keep the same number of columns. Bands are
  // either absent altogether or there is one for each outline, with an inner and an outer point
  // for each t.
  if (!plot.bands.empty()) head.Label("inner_x").Label("inner_y").Label("outer_x").Label("outer_y");
  head.WriteTo(out);
  for (std::size_t g = 0; g < plot.outlines.size(); ++g)
    for (std::size_t t = 0; t < plot.outlines[g].size(); ++t) {
      CsvRow row;
      // Points are numbered from 1 in the table: an outline of 3 points gets rows 1, 2 and 3.
      row.Text(plot.labels[g]).Count(static_cast<long long>(t + 1));
      row.Number(plot.outlines[g][t].x).Number(plot.outlines[g][t].y);
      if (!plot.bands.empty()) {
        const ShapeBand& band = plot.bands[g];
        row.Number(band.inner[t].x).Number(band.inner[t].y);
        row.Number(band.outer[t].x).Number(band.outer[t].y);
      }
      row.WriteTo(out);
    }
}

}  // namespace

int RunShapes(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kShapesSpec));
  if (!parsed) return ReportFailure(kShapesSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kShapesSpec, "one NEF file and -o OUT.pdf, .svg or .png are needed", err);
  // The default 0 lies below the smallest value accepted, 1, so 0 can stand for "no bands" in the
  // tests further down.
  const auto resamples = parsed->IntValue("--bootstrap", 0, 1, kMostResamples);
  if (!resamples) return ReportFailure(kShapesSpec, resamples.status(), err);
  const auto seed = parsed->IntValue("--seed", 1, 0, std::numeric_limits<int>::max());
  if (!seed) return ReportFailure(kShapesSpec, seed.status(), err);
  const Result<GroupSource> groups = ChooseGroups(*parsed);
  if (!groups) return ReportFailure(kShapesSpec, groups.status(), err);
  const std::string& nef = parsed->positional()[0];
  const std::string output = *parsed->Value("-o");
  if (!InputIsOfKind(kShapesSpec, nef, FileKind::Nef, err)) return 1;
  if (!PlotFormatOf(output))
    return UsageError(kShapesSpec, output + ": the output must be " + kPlotFormatsText, err);
  const std::string csv = parsed->Value("--csv").value_or("");
  // The last argument is true only when bands are wanted, the one case in which means->objects is
  // used below.
  const auto means = ReadGroupMeans(nef, *groups, *resamples > 0);
  if (!means) {
    err << kName << means.status().message() << "\n";
    return 1;
  }
  WarnOfTableMismatch(kName, means->sample, *groups, nef, err);
  GroupShapes plot;
  plot.labels = means->sample.groups.labels;
  plot.sizes = means->sample.groups.sizes;
  for (const auto& coefficients : means->means)
    plot.outlines.push_back(ReconstructOutline(coefficients));
  // The test of *resamples sits in the loop condition, so without --bootstrap the bands stay
  // empty. All groups share the seed, and g tells their calls apart.
  for (std::size_t g = 0; *resamples > 0 && g < means->objects.size(); ++g)
    plot.bands.push_back(
        BootstrapBand(means->objects[g], *resamples, static_cast<std::uint64_t>(*seed), g));
  if (const Status plotted = WritePlot(output, GroupShapesCanvas(plot),
                                       [&](QPainter& painter) { DrawGroupShapes(painter, plot); });
      !plotted.ok()) {
    err << kName << output << ": " << plotted.message() << "\n";
    return 1;
  }
  const int count = means->sample.groups.count();
  out << kName << "the mean outline"
      << (count == 1 ? " of 1 group" : "s of " + std::to_string(count) + " groups") << " of "
      << nef;
  if (*resamples > 0)
    out << " with the bands of " << *resamples << " bootstrap resamples (seed " << *seed << ")";
  out << " -> " << output << "\n";
  if (!csv.empty()) {
    ReplacingFile file(csv);
    // A file that did not open gets no rows; its failure is left to the check of Commit below.
    if (file.opened().ok()) WriteOutlineTable(file.stream(), plot);
    if (const Status committed = file.Commit(); !committed.ok()) {
      err << kName << csv << ": " << committed.message() << "\n";
      return 1;
    }
    out << kName << "the outlines -> " << csv << "\n";
  }
  return 0;
}

}  // namespace tellix
