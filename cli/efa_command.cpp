#include "cli/efa_command.h"

#include <filesystem>
#include <fstream>
#include <iomanip>

#include "cli/ambiguous_objects.h"
#include "cli/arguments.h"
#include "cli/csv_export.h"
#include "cli/csv_option.h"
#include "cli/progress.h"
#include "converter/harmonic_limits.h"
#include "converter/job_messages.h"
#include "converter/object_normalization.h"
#include "formats/chain_messages.h"
#include "formats/chain_record.h"
#include "formats/harmonic_ellipse.h"
#include "formats/nef_file.h"
#include "formats/files/replacing_file.h"
#include "formats/files/same_file.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

constexpr const char* kUsage =
    "usage: tellix efa IN.chc -o OUT.nef [--harmonics N] [--method first|radius] [--half-turn]\n"
    "                  [--max-codes K] [--keep-going] [--csv] [--report-ambiguous [--ratio R]]\n";

const OptionSpec kOptions[] = {
    {"-o", true},           {"--harmonics", true}, {"--method", true},
    {"--half-turn", false}, {"--max-codes", true}, {"--keep-going", false},
    kCsvOption,             {"--report-ambiguous", false}, {"--ratio", true},
};

struct EfaOptions {
  std::filesystem::path input, output;
  int harmonics = kDefaultMaxHarmonic;
  NormMethod method = NormMethod::FirstHarmonic;
  bool halfTurn = false;
  int maxCodes = kMaxChainCodes;
  bool keepGoing = false;
  bool csv = false;
  std::optional<double> ambiguousRatio;  // list the ambiguous objects when set
};

std::optional<EfaOptions> ParseOptions(std::span<const std::string> args, std::string& error) {
  const auto parsed = Arguments::Parse(args, kOptions, error);
  if (!parsed) return std::nullopt;
  if (parsed->positional().size() != 1 || !parsed->Value("-o")) {
    error = "one chain code file and -o OUT.nef are needed";
    return std::nullopt;
  }
  EfaOptions options;
  options.input = parsed->positional().front();
  options.output = *parsed->Value("-o");
  const auto harmonics = parsed->IntValue("--harmonics", kDefaultMaxHarmonic, kLowestMaxHarmonic,
                                          kHighestMaxHarmonic, error);
  const auto maxCodes = parsed->IntValue("--max-codes", kMaxChainCodes, 1, 100'000'000, error);
  if (!harmonics || !maxCodes) return std::nullopt;
  options.harmonics = *harmonics;
  options.maxCodes = *maxCodes;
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

// The message for a record that cannot be converted, or empty when it was.
std::string ConvertRecord(const ChainRecord& record, const EfaOptions& options,
                          HarmonicTable& table) {
  const NormalizeStatus status =
      ConvertObject(record.codes, options.method, options.halfTurn, table);
  if (status != NormalizeStatus::Done)
    return NormalizeFailureText(status, options.method, record.name);
  return {};
}

std::string ReadFailureText(ChainReadResult result, const ChainRecord& record) {
  return result == ChainReadResult::EmptyChain ? EmptyChainText(record.name) : kChainTooLongText;
}

// Whether the reader stands at the next record after this result.
bool ReaderCanGoOn(ChainReadResult result) {
  return result == ChainReadResult::RecordRead || result == ChainReadResult::TooLong ||
         result == ChainReadResult::EmptyChain;
}

struct ConversionCounts {
  long long written = 0;
  long long skipped = 0;
  bool readFailed = false;  // the chain code file failed to read: nothing is replaced
};

// Converts the records one by one into `nef`, reporting each that fails.
ConversionCounts ConvertObjects(std::istream& input, const EfaOptions& options, std::ostream& nef,
                                std::ostream& err) {
  TextReader reader(input);
  HarmonicTable table(options.harmonics);
  ChainRecord record;
  Progress progress("tellix efa");
  ConversionCounts counts;
  for (long long recordNo = 1;; ++recordNo) {
    const ChainReadResult result = ReadChainRecord(reader, record, options.maxCodes);
    if (result == ChainReadResult::EndOfData) break;
    if (result == ChainReadResult::ReadError) {
      err << "tellix efa: " << options.input.string() << ": record " << recordNo << ": "
          << kUnreadableFileText << "; " << options.output.string() << " is left as it is\n";
      counts.readFailed = true;
      break;
    }
    const std::string problem = result == ChainReadResult::RecordRead
                                    ? ConvertRecord(record, options, table)
                                    : ReadFailureText(result, record);
    if (problem.empty()) {
      if (WriteNefRecord(nef, record.name, table))
        err << "tellix efa: record " << recordNo << ": the name " << record.name
            << " is written with \"_\" for its leading \"#\"\n";
      progress.Show(++counts.written, "objects");
      continue;
    }
    err << "tellix efa: " << options.input.string() << ": record " << recordNo << " ("
        << record.name << "): " << problem << "\n";
    ++counts.skipped;
    if (!options.keepGoing || !ReaderCanGoOn(result)) break;
  }
  return counts;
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
        << "): first harmonic nearly circular, axis ratio " << std::fixed
        << std::setprecision(3) << object.ratio << std::defaultfloat
        << "; its orientation may be half a turn off\n";
  out << "tellix efa: " << found->size() << (found->size() == 1 ? " object" : " objects")
      << " with a first-harmonic axis ratio above " << FormatShortest(*options.ambiguousRatio)
      << "\n";
  return true;
}

}  // namespace

int RunEfa(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << "tellix efa: " << error << "\n" << kUsage;
    return 2;
  }
  const std::string inputName = options->input.string(), outputName = options->output.string();
  std::ifstream input(options->input, std::ios::binary);
  if (!input) {
    err << "tellix efa: " << inputName << ": " << kCantOpenChcText << "\n";
    return 1;
  }
  if (SameFile(options->input, options->output)) {
    err << "tellix efa: " << outputName << " is the chain code file itself; it is left as it is\n";
    return 1;
  }
  ReplacingFile nef(options->output);
  if (!nef.ok()) {
    err << "tellix efa: " << outputName << ": " << kCantOpenNefText << "\n";
    return 1;
  }
  WriteNefHeader(nef.stream(), options->method == NormMethod::FirstHarmonic, options->harmonics);

  const ConversionCounts counts = ConvertObjects(input, *options, nef.stream(), err);
  if (counts.readFailed) return 1;
  if (!nef.Commit(&error)) {
    err << "tellix efa: " << outputName << ": " << error << "\n";
    return 1;
  }
  out << "tellix efa: " << counts.written << " objects of " << inputName << " -> " << outputName
      << " (" << options->harmonics << " harmonics, "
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
