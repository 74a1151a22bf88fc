/*
 * Measures the outlines in a chain code file and writes them as a CSV table, one row per record
 * that can be measured. The whole input is read and measured in memory before the output is
 * opened, so a file that fails partway leaves an earlier table alone. Groups add a column and
 * warnings but do not decide which objects are written. Messages go to `err` and the closing
 * summary to `out`, while the counts go back to the caller through a reference.
 */
#include "cli/measures_command.h"

#include <fstream>
#include <vector>

#include "analysis/outline_measures.h"
#include "cli/command_list.h"
#include "cli/counted.h"
#include "cli/group_option.h"
#include "cli/input_kind.h"
#include "formats/chain_problem.h"
#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "formats/textio/csv.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

constexpr const char* kName = "tellix measures: ";
// The most codes a record may hold: the measures keep no 16-bit cells, so
// only the file's own size bounds a chain.
constexpr int kMostCodes = 100'000'000;

// Keeps what the table needs of a record, since one ChainRecord is reused for the whole file.
struct MeasuredObject {
  std::string name;
  OutlineMeasures measures;
  std::optional<double> millimetres;  // per pixel
};

// Adds a length in pixels and in millimetres (empty without a scale), with
// `power` 1 for a length and 2 for an area.
void AddScaled(CsvRow& row, double pixels, const std::optional<double>& millimetres, int power) {
  row.Number(pixels);
  // At 0.5 mm per pixel a length of 10 becomes 5 and an area of 30 becomes 7.5. Without a scale
  // the empty cell keeps later values under their own headers.
  if (millimetres)
    row.Number(power == 1 ? pixels * *millimetres : pixels * *millimetres * *millimetres);
  else
    row.Label("");
}

// The cells must follow the order of the labels; each AddScaled call fills two columns, pixels
// first. With null `groups` the group column is absent, while an object without a group gets an
// empty cell in it.
void WriteMeasures(std::ostream& out, const std::vector<MeasuredObject>& objects,
                   const GroupSource* groups) {
  CsvRow header;
  header.Label("name");
  if (groups) header.Label("group");
  for (const char* label : {"area_px", "area_mm2", "perimeter_px", "perimeter_mm",
                            "centroid_size_px", "centroid_size_mm", "circularity", "elongation",
                            "width_px", "width_mm", "height_px", "height_mm"})
    header.Label(label);
  header.WriteTo(out);
  for (const MeasuredObject& object : objects) {
    const OutlineMeasures& m = object.measures;
    CsvRow row;
    row.Text(object.name);
    if (groups) row.Text(groups->GroupOf(object.name).value_or(""));
    AddScaled(row, m.area, object.millimetres, 2);
    AddScaled(row, m.perimeter, object.millimetres, 1);
    AddScaled(row, m.centroidSize, object.millimetres, 1);
    row.Number(m.circularity);
    if (m.elongation)
      row.Number(*m.elongation);
    else
      row.Label("");
    AddScaled(row, m.width, object.millimetres, 1);
    AddScaled(row, m.height, object.millimetres, 1);
    row.WriteTo(out);
  }
}

// Every record of the file measured; a record that cannot be measured is
// named and skipped. Fails for a file that cannot be read to its end.
Result<std::vector<MeasuredObject>> MeasureFile(const std::string& path, long long& skipped,
                                                std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, path + ": cannot open the file");
  TextReader reader(in);
  std::vector<MeasuredObject> objects;
  ChainRecord record;
  // Skipped records are numbered too, so a message gives the record's true place in the file.
  for (long long number = 1;; ++number) {
    const ChainReadResult read = ReadChainRecord(reader, record, kMostCodes);
    if (read == ChainReadResult::EndOfData) break;
    const std::string place = path + ": record " + std::to_string(number);
    if (read == ChainReadResult::ReadError)
      return Status(StatusCode::CannotRead, place + ": " + kUnreadableFileText);
    const Status problem = ChainRecordProblem(read, record, reader);
    // Skipping is possible only when the reader stands at the next record. After a chain cut off
    // before its terminator there is no known place to resume, so the whole file fails.
    if (!ReaderStandsAtNextRecord(read)) return problem.In(place + " (" + record.name + ")");
    if (!problem.ok()) {
      err << kName << place << " (" << record.name << "): " << problem.message() << "\n";
      ++skipped;
      continue;
    }
    // A record that reads well can still fail to be measured; it is counted as skipped in the same
    // way.
    auto measured = MeasureOutline(record);
    if (!measured) {
      err << kName << place << " (" << record.name << "): " << measured.status().message() << "\n";
      ++skipped;
      continue;
    }
    objects.push_back({record.name, *measured, MillimetresPerPixel(record)});
  }
  return objects;
}

}  // namespace

int RunMeasures(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  MeasureCounts counts;
  return RunMeasures(args, out, err, counts);
}

int RunMeasures(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                MeasureCounts& counts) {
  // Clears what an earlier run left in `counts`. Every early return below leaves `complete` false.
  counts = MeasureCounts();
  const auto parsed = Arguments::Parse(args, AllOptions(kMeasuresSpec));
  if (!parsed) return ReportFailure(kMeasuresSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kMeasuresSpec, "one chain code file and -o OUT.csv are needed", err);
  const Result<GroupSource> groups = ChooseGroups(*parsed);
  if (!groups) return ReportFailure(kMeasuresSpec, groups.status(), err);
  const std::string& input = parsed->positional()[0];
  const std::string output = *parsed->Value("-o");
  if (!InputIsOfKind(kMeasuresSpec, input, FileKind::ChainCodes, err)) return 1;
  // Must come before the output is opened, since the table would otherwise replace the chain codes
  // it was made from.
  if (SameFile(input, output)) {
    err << kName << output << " is the chain code file itself; it is left as it is\n";
    return 1;
  }
  // A reference, so the caller learns of the records skipped even when the file fails later on.
  long long& skipped = counts.skipped;
  const auto objects = MeasureFile(input, skipped, err);
  if (!objects) {
    err << kName << objects.status().message() << "; " << output << " is left as it is\n";
    return 1;
  }
  std::string error;
  // ChooseGroups also succeeds when no group option is given, so this flag decides whether the
  // table has a group column.
  const bool grouped = GroupsAsked(*parsed);
  if (grouped) {
    // Mismatches between table and objects are warnings and do not change the exit status.
    std::vector<std::string> names;
    for (const MeasuredObject& object : *objects) names.push_back(object.name);
    // The measures are written without the groups that are missing.
    if (const auto sample = GroupSample(names, *groups))
      WarnOfTableMismatch(kName, *sample, *groups, input, err);
    else
      err << kName << "warning: " << sample.status().InFile(input).message() << "\n";
  }
  ReplacingFile file(output);
  if (file.opened().ok()) WriteMeasures(file.stream(), *objects, grouped ? &*groups : nullptr);
  // Commit is called even if the file did not open, as its status is the one reported.
  if (const Status committed = file.Commit(); !committed.ok()) {
    err << kName << output << ": " << committed.message() << "\n";
    return 1;
  }
  // Reached once the table is in place. With three records of which one is bad, `measured` is 2,
  // `skipped` is 1 and `complete` is true, yet the exit status is 1; `complete` tells this from a
  // run that wrote no table.
  counts.measured = static_cast<long long>(objects->size());
  counts.complete = true;
  out << kName << Counted(counts.measured, "object") << " of " << input << " -> " << output;
  if (skipped) out << ", " << skipped << " skipped";
  out << "\n";
  return skipped ? 1 : 0;
}

}  // namespace tellix
