#include "cli/efa_command.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "cli/ambiguous_objects.h"
#include "cli/arguments.h"
#include "cli/chain_blocks.h"
#include "cli/command_list.h"
#include "cli/counted.h"
#include "cli/csv_export.h"
#include "cli/csv_option.h"
#include "cli/default_jobs.h"
#include "cli/efa_outlines.h"
#include "cli/input_kind.h"
#include "cli/progress.h"
#include "converter/conversion_texts.h"
#include "converter/object_normalization.h"
#include "formats/chain_problem.h"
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

// The bytes of a block of the chain code file: some thirty records of 1,000
// codes, so that the last blocks leave no worker idle for long.
constexpr std::size_t kBlockBytes = 64 * 1024;
// The blocks read ahead of the one being written: 16 MiB of the file and
// its records, enough that a worker the system holds up on the block due
// next does not leave the others idle.
constexpr std::size_t kBlocksAhead = 256;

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

Result<EfaOptions> ParseOptions(std::span<const std::string> args) {
  const auto parsed = Arguments::Parse(args, AllOptions(kEfaSpec));
  if (!parsed) return parsed.status();
  const auto& inputs = parsed->positional();
  const bool coordinates = !inputs.empty() && IsOutlineFile(inputs.front());
  if ((inputs.size() != 1 && !coordinates) || inputs.empty() || !parsed->Value("-o"))
    return Status(StatusCode::Refused,
                  "one chain code file, or files of coordinates (.csv, .tps, .txt), and -o "
                  "OUT.nef are needed");
  EfaOptions options;
  options.arguments = *parsed;
  options.input = inputs.front();
  if (coordinates)
    for (const std::string& input : inputs) {
      if (!IsOutlineFile(input))
        return Status(StatusCode::Refused,
                      input + ": outlines are read from .csv, .tps or .txt files");
      options.outlineFiles.push_back(input);
    }
  options.output = *parsed->Value("-o");
  const auto harmonics =
      parsed->IntValue("--harmonics", kDefaultMaxHarmonic, kLowestMaxHarmonic, kHighestMaxHarmonic);
  if (!harmonics) return harmonics.status();
  const auto maxCodes = parsed->IntValue("--max-codes", kMaxChainCodes, 1, 100'000'000);
  if (!maxCodes) return maxCodes.status();
  const auto jobs = parsed->IntValue("--jobs", DefaultJobs(), 1, 1024);
  if (!jobs) return jobs.status();
  options.harmonics = *harmonics;
  options.maxCodes = *maxCodes;
  options.jobs = *jobs;
  const std::string method = parsed->Value("--method").value_or("first");
  if (method != "first" && method != "radius")
    return Status(StatusCode::Refused, "--method must be first or radius, not \"" + method + "\"");
  options.method = method == "first" ? NormMethod::FirstHarmonic : NormMethod::LongestRadius;
  options.halfTurn = parsed->Has("--half-turn");
  options.keepGoing = parsed->Has("--keep-going");
  options.csv = parsed->Has("--csv");
  if (parsed->Has("--ratio") && !parsed->Has("--report-ambiguous"))
    return Status(StatusCode::Refused, "--ratio goes with --report-ambiguous");
  if (parsed->Has("--report-ambiguous")) {
    const auto ratio = parsed->DoubleValue("--ratio", kDefaultAmbiguousRatio, 0, 1);
    if (!ratio) return ratio.status();
    options.ambiguousRatio = *ratio;
  }
  return options;
}

// What the writer needs of one record, read and converted; its text of the
// .nef file is kept apart, in its block's one string, so that a worker's
// record and text buffers serve record after record.
struct ConvertedRecord {
  ChainReadResult result = ChainReadResult::EndOfData;
  std::string name;
  std::size_t nefEnd = 0;  // where its text ends in its block's text
  bool renamed = false;
  std::string problem;  // why it was not converted, else empty
};

// Converts `record`, read as `result` by `reader`, appending its text to
// `nef`.
ConvertedRecord ConvertRecord(ChainReadResult result, const ChainRecord& record, TextReader& reader,
                              const EfaOptions& options, HarmonicTable& table, std::string& nef) {
  ConvertedRecord converted;
  converted.result = result;
  converted.name = record.name;
  if (const Status problem = ChainRecordProblem(result, record, reader); !problem.ok()) {
    converted.problem = problem.message();
  } else if (const NormalizeStatus status =
                 ConvertObject(record.codes, options.method, options.halfTurn, table);
             status != NormalizeStatus::Done) {
    converted.problem = NormalizeFailureText(status, options.method, record.name);
  } else {
    converted.renamed = AppendNefRecord(nef, record.name, table);
  }
  converted.nefEnd = nef.size();
  return converted;
}

// Writes the converted records in input order and reports each that failed.
class RecordWriter {
 public:
  RecordWriter(const EfaOptions& options, std::ostream& nef, std::ostream& err,
               ConversionCounts& counts)
      : options_(options), nef_(nef), err_(err), counts_(counts) {}

  // Writes `converted`, whose text is `text`. False when the run ends at
  // this record.
  bool Write(const ConvertedRecord& converted, std::string_view text) {
    const long long recordNo = ++counts_.records;
    if (converted.result == ChainReadResult::ReadError) {
      err_ << "tellix efa: " << options_.input.string() << ": record " << recordNo << ": "
           << kUnreadableFileText << "; " << options_.output.string() << " is left as it is\n";
      counts_.readFailed = true;
      return false;
    }
    if (converted.problem.empty()) {
      nef_.write(text.data(), static_cast<std::streamsize>(text.size()));
      if (converted.renamed)
        err_ << "tellix efa: record " << recordNo << ": the name " << converted.name
             << " is written with \"_\" for its leading \"#\"\n";
      progress_.Show(++counts_.written, "objects");
      return true;
    }
    err_ << "tellix efa: " << options_.input.string() << ": record " << recordNo << " ("
         << converted.name << "): " << converted.problem << "\n";
    ++counts_.skipped;
    return options_.keepGoing && ReaderStandsAtNextRecord(converted.result);
  }

 private:
  const EfaOptions& options_;
  std::ostream& nef_;
  std::ostream& err_;
  ConversionCounts& counts_;
  Progress progress_{"tellix efa"};
};

// Reads, converts and writes record after record from where `input` stands.
// `firstLine` is the line where `input` stands.
void ConvertInOrder(std::istream& input, const EfaOptions& options, RecordWriter& writer,
                    std::int64_t firstLine = 1) {
  TextReader reader(input, TextReader::StreamUse::Exclusive, firstLine);
  HarmonicTable table(options.harmonics);
  ChainRecord record;
  std::string nef;
  for (;;) {
    const ChainReadResult result = ReadChainRecord(reader, record, options.maxCodes);
    if (result == ChainReadResult::EndOfData) return;
    nef.clear();
    const ConvertedRecord converted = ConvertRecord(result, record, reader, options, table, nef);
    if (!writer.Write(converted, nef) || !ReaderStandsAtNextRecord(result)) return;
  }
}

// The records of one block, read and converted.
struct ConvertedBlock {
  ChainBlock block;  // without its text
  std::vector<ConvertedRecord> records;
  std::string nef;            // the records' text, one after the other
  bool endsAtRecord = false;  // its last record ended with it, so the next block begins at one
};

// Reads and converts the records of `block` into `converted`, whose
// buffers are reused; `record` is the worker's own.
void ConvertBlock(ChainBlock block, const EfaOptions& options, HarmonicTable& table,
                  ChainRecord& record, ConvertedBlock& converted) {
  converted.records.clear();
  converted.nef.clear();
  // A record skipped for its length ends at the first terminator; the block
  // holds it whole when its last token is one.
  const bool terminated = EndsWithTerminator(block.text);
  std::istringstream text(std::move(block.text));
  block.text.clear();
  converted.block = std::move(block);
  TextReader reader(text, TextReader::StreamUse::Exclusive, converted.block.line);
  converted.endsAtRecord = true;
  for (;;) {
    const ChainReadResult result = ReadChainRecord(reader, record, options.maxCodes);
    if (result == ChainReadResult::EndOfData) break;
    converted.records.push_back(
        ConvertRecord(result, record, reader, options, table, converted.nef));
    converted.endsAtRecord = result == ChainReadResult::RecordRead ||
                             result == ChainReadResult::EmptyChain ||
                             (result == ChainReadResult::TooLong && terminated);
    if (!ReaderStandsAtNextRecord(result)) {
      converted.endsAtRecord = false;
      break;
    }
  }
}

// Converts the records into `nef` in input order. Each worker takes the
// next block of the file, reads and converts its records and leaves them to
// this thread, which writes the blocks in order as each is done; no worker
// waits for another. The buffers of a block written go back to the workers,
// so that the memory is taken once and kept for the run.
// Where a block does not end at a record (a record that runs over lines in
// a way the writer never writes it), or the file fails, this thread reads
// on from that block record after record.
void ConvertObjects(std::istream& input, const EfaOptions& options, RecordWriter& writer) {
  const std::streampos start = input.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  if (options.jobs == 1 || start == std::streampos(-1))
    return ConvertInOrder(input, options, writer);

  ChainBlockReader blocks(input, kBlockBytes);
  std::mutex mutex;
  std::condition_variable converted, written;
  std::map<std::size_t, ConvertedBlock> done;
  std::vector<ConvertedBlock> spare;  // written, their buffers to be used again
  std::size_t taken = 0, writing = 0;
  bool readAll = false, stop = false;
  int working = options.jobs;
  const auto work = [&] {
    HarmonicTable table(options.harmonics);
    ChainRecord record;
    for (;;) {
      ChainBlock block;
      ConvertedBlock result;
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        written.wait(lock, [&] { return stop || readAll || taken < writing + kBlocksAhead; });
        if (stop || readAll || !blocks.Next(block)) break;
        index = taken++;
        readAll = block.last || block.uncut;
        if (!spare.empty()) {
          result = std::move(spare.back());
          spare.pop_back();
        }
      }
      ConvertBlock(std::move(block), options, table, record, result);
      std::lock_guard lock(mutex);
      done.emplace(index, std::move(result));
      converted.notify_all();
    }
    std::lock_guard lock(mutex);
    --working;
    converted.notify_all();
  };

  std::optional<ChainBlock> readOnFrom;  // its offset and line
  {
    std::vector<std::jthread> workers;
    for (int i = 0; i < options.jobs; ++i) workers.emplace_back(work);
    ConvertedBlock block;
    for (std::size_t next = 0;; ++next) {
      {
        std::unique_lock lock(mutex);
        if (next > 0) spare.push_back(std::move(block));
        converted.wait(lock, [&] { return done.count(next) || (working == 0 && next >= taken); });
        const auto found = done.find(next);
        if (found == done.end()) break;
        block = std::move(found->second);
        done.erase(found);
        writing = next;
      }
      written.notify_all();
      if (block.block.failed || block.block.uncut || (!block.endsAtRecord && !block.block.last)) {
        readOnFrom = std::move(block.block);
        break;
      }
      bool goOn = true;
      std::size_t begin = 0;
      for (const ConvertedRecord& record : block.records) {
        goOn =
            writer.Write(record, std::string_view(block.nef).substr(begin, record.nefEnd - begin));
        if (!goOn) break;
        begin = record.nefEnd;
      }
      if (!goOn || block.block.last) break;
    }
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    written.notify_all();
  }
  if (!readOnFrom) return;
  input.clear();
  input.rdbuf()->pubseekpos(start + static_cast<std::streamoff>(readOnFrom->offset),
                            std::ios_base::in);
  ConvertInOrder(input, options, writer, readOnFrom->line);
}

// Lists the objects whose first harmonic is nearly a circle, read back from
// the file written.
bool ReportAmbiguous(const EfaOptions& options, std::ostream& out, std::ostream& err) {
  const auto found = FindAmbiguousObjects(options.output, *options.ambiguousRatio);
  if (!found) {
    err << "tellix efa: " << found.status().InFile(options.output).message() << "\n";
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
  const auto options = ParseOptions(args);
  if (!options) return ReportFailure(kEfaSpec, options.status(), err);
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
  if (!nef.opened().ok()) {
    err << "tellix efa: " << outputName << ": " << nef.opened().message() << "\n";
    return 1;
  }
  WriteNefHeader(nef.stream(), options->method == NormMethod::FirstHarmonic, options->harmonics);

  counts = ConversionCounts();
  if (options->outlineFiles.empty()) {
    RecordWriter writer(*options, nef.stream(), err, counts);
    ConvertObjects(input, *options, writer);
  } else {
    counts = ConvertOutlineFiles(
        options->outlineFiles,
        {options->harmonics, options->method, options->halfTurn, options->keepGoing, options->jobs},
        nef.stream(), err);
  }
  if (counts.readFailed) return 1;
  if (const Status committed = nef.Commit(); !committed.ok()) {
    err << "tellix efa: " << outputName << ": " << committed.message() << "\n";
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
