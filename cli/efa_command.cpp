#include "cli/efa_command.h"

#include <filesystem>
#include <fstream>

#include "cli/ambiguous_objects.h"
#include "cli/arguments.h"
#include "cli/batch_workers.h"
#include "cli/command_specs.h"
#include "cli/counted.h"
#include "cli/csv_export.h"
#include "cli/csv_option.h"
#include "cli/efa_outlines.h"
#include "cli/input_kind.h"
#include "cli/progress.h"
#include "converter/conversion_texts.h"
#include "converter/object_normalization.h"
#include "formats/chain_messages.h"
#include "formats/chain_record.h"
#include "formats/files/open_failure.h"
#include "formats/files/replacing_file.h"
#include "formats/harmonic_ellipse.h"
#include "formats/harmonic_limits.h"
#include "formats/nef_file.h"
#include "formats/point_outline_files.h"
#include "formats/textio/number_format.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

// The records a batch holds per job: enough to keep every thread busy while
// the next batch is read, few enough to show progress often.
constexpr std::size_t kRecordsPerJob = 64;

struct EfaOptions {
  std::filesystem::path input, output;
  // The coordinate files when the outlines are given so; input is the first.
  std::vector<std::filesystem::path> outlineFiles;
  int harmonics = kDefaultMaxHarmonic;
  NormMethod method = NormMethod::FirstHarmonic;
  bool halfTurn = false;
  int maxCodes = kMaxChainCodes;
  bool keepGoing = false;
  int jobs = 1;
  bool csv = false;
  std::optional<double> ambiguousRatio;  // list the ambiguous objects when set
  Arguments arguments;                   // its inputs stay protected while the options live
};

std::optional<EfaOptions> ParseOptions(std::span<const std::string> args, std::string& error) {
  const auto parsed = Arguments::Parse(args, AllOptions(kEfaSpec), error);
  if (!parsed) return std::nullopt;
  const auto& inputs = parsed->positional();
  const bool coordinates = !inputs.empty() && IsOutlineFile(inputs.front());
  if ((inputs.size() != 1 && !coordinates) || inputs.empty() || !parsed->Value("-o")) {
    error =
        "one chain code file, or files of coordinates (.csv, .tps, .txt), and -o OUT.nef are "
        "needed";
    return std::nullopt;
  }
  EfaOptions options;
  options.arguments = *parsed;
  options.input = inputs.front();
  if (coordinates)
    for (const std::string& input : inputs) {
      if (!IsOutlineFile(input)) {
        error = input + ": outlines are read from .csv, .tps or .txt files";
        return std::nullopt;
      }
      options.outlineFiles.push_back(input);
    }
  options.output = *parsed->Value("-o");
  const auto harmonics = parsed->IntValue("--harmonics", kDefaultMaxHarmonic, kLowestMaxHarmonic,
                                          kHighestMaxHarmonic, error);
  const auto maxCodes = parsed->IntValue("--max-codes", kMaxChainCodes, 1, 100'000'000, error);
  const auto jobs = parsed->IntValue("--jobs", DefaultJobs(), 1, 1024, error);
  if (!harmonics || !maxCodes || !jobs) return std::nullopt;
  options.harmonics = *harmonics;
  options.maxCodes = *maxCodes;
  options.jobs = *jobs;
  const std::string method = parsed->Value("--method").value_or("first");
  if (method != "first" && method != "radius") {
    error = "--method must be first or radius, not \"" + method + "\"";
    return std::nullopt;
  }
  options.method = method == "first" ? NormMethod::FirstHarmonic : NormMethod::LongestRadius;
  options.halfTurn = parsed->Has("--half-turn");
  options.keepGoing = parsed->Has("--keep-going");
  options.csv = parsed->Has("--csv");
  if (parsed->Has("--ratio") && !parsed->Has("--report-ambiguous")) {
    error = "--ratio goes with --report-ambiguous";
    return std::nullopt;
  }
  if (parsed->Has("--report-ambiguous")) {
    options.ambiguousRatio = parsed->DoubleValue("--ratio", kDefaultAmbiguousRatio, 0, 1, error);
    if (!options.ambiguousRatio) return std::nullopt;
  }
  return options;
}

// One record on its way through: as read, then as converted.
struct RecordJob {
  ChainReadResult result = ChainReadResult::EndOfData;
  ChainRecord record;
  std::string nefText;  // the record as the .nef file holds it, when converted
  bool renamed = false;
  std::string problem;  // why it was not converted, else empty
};

// Reads up to `room` records into `batch`; false once the input holds no
// more that can be read.
bool ReadBatch(TextReader& reader, const EfaOptions& options, std::size_t room,
               std::vector<RecordJob>& batch) {
  batch.resize(room);
  for (std::size_t i = 0; i < room; ++i) {
    RecordJob& job = batch[i];
    job.result = ReadChainRecord(reader, job.record, options.maxCodes);
    if (job.result == ChainReadResult::EndOfData || !ReaderStandsAtNextRecord(job.result)) {
      batch.resize(job.result == ChainReadResult::EndOfData ? i : i + 1);
      return false;
    }
  }
  return true;
}

void ConvertRecord(RecordJob& job, const EfaOptions& options, HarmonicTable& table) {
  job.nefText.clear();
  job.renamed = false;
  job.problem.clear();
  if (job.result != ChainReadResult::RecordRead) {
    job.problem = ChainReadFailureText(job.result == ChainReadResult::EmptyChain, job.record.name);
    return;
  }
  const NormalizeStatus status =
      ConvertObject(job.record.codes, options.method, options.halfTurn, table);
  if (status != NormalizeStatus::Done) {
    job.problem = NormalizeFailureText(status, options.method, job.record.name);
    return;
  }
  job.renamed = AppendNefRecord(job.nefText, job.record.name, table);
}

// Writes the converted records of a batch in order and reports each that
// failed; false when the run ends at one of them.
bool WriteBatch(const std::vector<RecordJob>& batch, const EfaOptions& options, std::ostream& nef,
                std::ostream& err, Progress& progress, ConversionCounts& counts) {
  for (const RecordJob& job : batch) {
    const long long recordNo = ++counts.records;
    if (job.result == ChainReadResult::ReadError) {
      err << "tellix efa: " << options.input.string() << ": record " << recordNo << ": "
          << kUnreadableFileText << "; " << options.output.string() << " is left as it is\n";
      counts.readFailed = true;
      return false;
    }
    if (job.problem.empty()) {
      nef << job.nefText;
      if (job.renamed)
        err << "tellix efa: record " << recordNo << ": the name " << job.record.name
            << " is written with \"_\" for its leading \"#\"\n";
      progress.Show(++counts.written, "objects");
      continue;
    }
    err << "tellix efa: " << options.input.string() << ": record " << recordNo << " ("
        << job.record.name << "): " << job.problem << "\n";
    ++counts.skipped;
    if (!options.keepGoing || !ReaderStandsAtNextRecord(job.result)) return false;
  }
  return true;
}

// Converts the records into `nef` in input order. The workers convert one
// batch while this thread writes the batch before it and reads the one
// after it.
ConversionCounts ConvertObjects(std::istream& input, const EfaOptions& options, std::ostream& nef,
                                std::ostream& err) {
  TextReader reader(input, TextReader::StreamUse::Exclusive);
  BatchWorkers workers(options.jobs);
  std::vector<HarmonicTable> tables(workers.jobs(), HarmonicTable(options.harmonics));
  const std::size_t room = kRecordsPerJob * workers.jobs();
  Progress progress("tellix efa");
  ConversionCounts counts;

  bool more = true;
  const auto readNext = [&](std::vector<RecordJob>& batch) {
    if (more)
      more = ReadBatch(reader, options, room, batch);
    else
      batch.clear();
  };
  std::vector<RecordJob> converting, other;
  const BatchWorkers::Work convert = [&](std::size_t item, int worker) {
    ConvertRecord(converting[item], options, tables[worker]);
  };
  readNext(converting);
  if (converting.empty()) return counts;
  workers.Start(converting.size(), convert);
  readNext(other);
  for (;;) {
    workers.Wait();
    converting.swap(other);  // `other` now holds the batch converted
    const bool next = !converting.empty();
    if (next) workers.Start(converting.size(), convert);
    if (!WriteBatch(other, options, nef, err, progress, counts) || !next) {
      if (next) workers.Wait();
      return counts;
    }
    readNext(other);
  }
}

// Lists the objects whose first harmonic is nearly a circle, read back from
// the file written.
bool ReportAmbiguous(const EfaOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto found = FindAmbiguousObjects(options.output, *options.ambiguousRatio, error);
  if (!found) {
    err << "tellix efa: " << options.output.string() << ": " << error << "\n";
    return false;
  }
  for (const auto& object : *found)
    out << "tellix efa: record " << object.record << " (" << object.name
        << "): first harmonic nearly circular, axis ratio " << FormatFixed(object.ratio, 0, 3)
        << "; its orientation may be half a turn off\n";
  out << "tellix efa: " << found->size() << (found->size() == 1 ? " object" : " objects")
      << " with a first-harmonic axis ratio above " << FormatShortest(*options.ambiguousRatio)
      << "\n";
  return true;
}

}  // namespace

int RunEfa(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  ConversionCounts counts;
  return RunEfa(args, out, err, counts);
}

int RunEfa(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           ConversionCounts& counts) {
  std::string error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    WriteUsageError(kEfaSpec, error, err);
    return 2;
  }
  const std::string outputName = options->output.string();
  const std::string inputName =
      options->outlineFiles.size() > 1
          ? Counted(static_cast<long long>(options->outlineFiles.size()), "file")
          : options->input.string();
  std::ifstream input;
  if (options->outlineFiles.empty()) {
    if (!InputIsOfKind(kEfaSpec, options->input, FileKind::ChainCodes, err)) return 1;
    input.open(options->input, std::ios::binary);
    if (!input) {
      err << "tellix efa: " << inputName << ": " << kCantOpenChcText << " ("
          << OpenFailureReason(options->input) << ")\n";
      return 1;
    }
  }
  ReplacingFile nef(options->output);
  if (!nef.ok()) {
    err << "tellix efa: " << outputName << ": " << nef.error() << "\n";
    return 1;
  }
  WriteNefHeader(nef.stream(), options->method == NormMethod::FirstHarmonic, options->harmonics);

  if (options->outlineFiles.empty())
    counts = ConvertObjects(input, *options, nef.stream(), err);
  else
    counts = ConvertOutlineFiles(
        options->outlineFiles,
        {options->harmonics, options->method, options->halfTurn, options->keepGoing, options->jobs},
        nef.stream(), err);
  if (counts.readFailed) return 1;
  if (!nef.Commit(&error)) {
    err << "tellix efa: " << outputName << ": " << error << "\n";
    return 1;
  }
  counts.complete = true;
  out << "tellix efa: " << Counted(counts.written, "object") << " of " << inputName << " -> "
      << outputName << " (" << Counted(options->harmonics, "harmonic") << ", "
      << (options->method == NormMethod::FirstHarmonic ? "first harmonic" : "longest radius")
      << (options->halfTurn ? ", half turn" : "") << ")";
  if (counts.skipped) out << ", " << counts.skipped << " skipped";
  out << "\n";
  if (options->ambiguousRatio && counts.written > 0 && !ReportAmbiguous(*options, out, err))
    return 1;
  if (!WriteCsvWhenAsked(options->csv, options->output, WriteNefCsv, "efa", out, err)) return 1;
  return counts.skipped ? 1 : 0;
}

}  // namespace tellix
