/*
 * Fits every outline of a chain code file up to a largest harmonic count and summarises the fits
 * over the sample. The options are checked first, then the records are read one by one into a
 * sample of named fits, and both the printed table and the optional CSV are made from that sample.
 * A record that fails is reported and counted; the outlines that were fitted are still printed,
 * but the exit status is then 1.
 */
#include "cli/harmonics_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/input_kind.h"
#include "cli/progress.h"
#include "converter/job_messages.h"
#include "converter/object_normalization.h"
#include "formats/chain_problem.h"
#include "formats/chain_record.h"
#include "formats/files/open_failure.h"
#include "formats/files/replacing_file.h"
#include "formats/harmonic_fit.h"
#include "formats/harmonic_limits.h"
#include "formats/status.h"
#include "formats/textio/csv.h"
#include "formats/textio/number_format.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr double kDefaultPowerTarget = 0.99;
constexpr int kDefaultMaxFitted = 40;
// The power target in the closing line: four significant digits, as the
// table's errors have four decimals.
constexpr int kTargetDigits = 4;

struct HarmonicsOptions {
  fs::path input;
  std::optional<fs::path> csv;
  double powerTarget = kDefaultPowerTarget;
  int maxHarmonics = kDefaultMaxFitted;
  int maxCodes = kMaxChainCodes;
  Arguments arguments;  // its inputs stay protected while the options live
};

Result<HarmonicsOptions> ParseOptions(std::span<const std::string> args) {
  const auto parsed = Arguments::Parse(args, AllOptions(kHarmonicsSpec));
  if (!parsed) return parsed.status();
  if (parsed->positional().size() != 1)
    return Status(StatusCode::Refused, "one chain code file is needed");
  HarmonicsOptions options;
  options.arguments = *parsed;
  options.input = parsed->positional().front();
  if (const auto csv = parsed->Value("--csv")) options.csv = *csv;
  const auto power = parsed->DoubleValue("--power", kDefaultPowerTarget, 0, 1);
  if (!power) return power.status();
  const auto max =
      parsed->IntValue("--max", kDefaultMaxFitted, kLowestMaxHarmonic, kHighestMaxHarmonic);
  if (!max) return max.status();
  const auto maxCodes = parsed->IntValue("--max-codes", kMaxChainCodes, 1, 100'000'000);
  if (!maxCodes) return maxCodes.status();
  options.powerTarget = *power;
  options.maxHarmonics = *max;
  options.maxCodes = *maxCodes;
  return options;
}

struct NamedFit {
  std::string name;
  HarmonicFit fit;
};

struct Sample {
  std::vector<NamedFit> outlines;
  long long skipped = 0;
};

// Fits every record; a record that cannot be read whole ends the reading.
Sample FitSample(std::istream& input, const HarmonicsOptions& options, std::ostream& err) {
  TextReader reader(input);
  ChainRecord record;
  Progress progress("tellix harmonics");
  Sample sample;
  for (long long recordNo = 1;; ++recordNo) {
    const ChainReadResult result = ReadChainRecord(reader, record, options.maxCodes);
    if (result == ChainReadResult::EndOfData) break;
    if (result == ChainReadResult::ReadError) {
      err << "tellix harmonics: " << options.input.string() << ": record " << recordNo << ": "
          << kUnreadableFileText << "\n";
      // A read error counts as a skipped record, so the run ends with status 1 even though the
      // outlines before it are still printed.
      ++sample.skipped;
      break;
    }
    const Status problem = ChainRecordProblem(result, record, reader);
    // Stays empty for a bad record and also for a fit that gave no result, so both share the
    // report below. There problem.ok() tells them apart, and a good record without a fit is
    // reported as lack of memory.
    std::optional<HarmonicFit> fit;
    if (problem.ok()) fit = FitHarmonics(record.codes, options.maxHarmonics);
    if (fit) {
      // The name is copied because the same record object is filled again on the next pass; the
      // fit is not used again and can be moved.
      sample.outlines.push_back({record.name, std::move(*fit)});
      progress.Show(static_cast<long long>(sample.outlines.size()), "outlines");
      continue;
    }
    ++sample.skipped;
    err << "tellix harmonics: " << options.input.string() << ": record " << recordNo << " ("
        << record.name << "): "
        << (problem.ok() ? std::string(kInsufficientMemoryText) : problem.message()) << "\n";
    // Reading goes on only when the reader stands at the start of the next record. Otherwise the
    // next pass would begin inside this one and take its remains for a new record.
    if (!ReaderStandsAtNextRecord(result)) break;
  }
  return sample;
}

// Needs at least one value, and works on its own copy because nth_element reorders it. After that
// call nothing before the middle is larger than the middle value, so for an even count the lower
// middle is the maximum of the front part. For 4, 1, 3, 2 the middle index is 2, the upper value
// is 3, the largest before it is 2, and the median is 2.5.
double Median(std::vector<double> values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  if (values.size() % 2) return values[middle];
  const double upper = values[middle];
  return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

// One value of every outline at harmonic count n.
template <typename Field>
std::vector<double> AtCount(const Sample& sample, int n, Field field) {
  // Counts start at 1 and the vectors at 0, so n = 1 reads element 0. Here n may not exceed the
  // count the fits were made with, which is the same maxHarmonics that bounds the table's loop.
  std::vector<double> values;
  for (const auto& outline : sample.outlines) values.push_back((outline.fit.*field)[n - 1]);
  return values;
}

// Prints a row for each harmonic count and gathers two series on the way, the median and the
// lowest share without the first harmonic, from which the closing line takes its counts. The
// sample must hold an outline, since the medians and extremes are read without a check for empty.
void PrintTable(const Sample& sample, const HarmonicsOptions& options, std::ostream& out) {
  std::vector<double> medianShares, worstShares;
  out << "   n   median power   without 1st   median error   worst error\n";
  for (int n = 1; n <= options.maxHarmonics; ++n) {
    const auto withoutFirst = AtCount(sample, n, &HarmonicFit::powerShareWithoutFirst);
    const auto maxErrors = AtCount(sample, n, &HarmonicFit::maxError);
    medianShares.push_back(Median(withoutFirst));
    // The lowest share stands for the whole sample: once it reaches the target, the share of every
    // outline does.
    worstShares.push_back(*std::min_element(withoutFirst.begin(), withoutFirst.end()));
    out << FormatFixed(n, 4, 0)
        << FormatFixed(Median(AtCount(sample, n, &HarmonicFit::powerShare)), 15, 6)
        << FormatFixed(medianShares.back(), 14, 6)
        << FormatFixed(Median(AtCount(sample, n, &HarmonicFit::meanError)), 15, 4)
        << FormatFixed(*std::max_element(maxErrors.begin(), maxErrors.end()), 14, 4) << "\n";
  }
  // The two series can give different counts. With a target of 0.9 and shares at n = 2 of 0.95 for
  // the median and 0.85 for the lowest, 2 harmonics are enough for the median outline but not for
  // every outline.
  const auto describe = [&](std::span<const double> shares) {
    const auto n = HarmonicsReaching(shares, options.powerTarget);
    return n ? std::to_string(*n) + (*n == 1 ? " harmonic" : " harmonics")
             : "not reached within " + std::to_string(options.maxHarmonics) + " harmonics";
  };
  out << "power " << FormatGeneral(options.powerTarget, kTargetDigits)
      << " without the first harmonic: " << describe(medianShares) << " for the median outline, "
      << describe(worstShares) << " for every outline\n"
      << "(errors are in pixels: the mean and the largest distance of the chain's points from "
         "the reconstruction)\n";
}

// Writes a heading and then a row for each outline and count, so 2 outlines at 12 harmonics give
// 24 rows below it.
Status WriteCsv(const Sample& sample, const fs::path& path) {
  ReplacingFile csv(path);
  if (!csv.opened().ok()) return csv.opened().InFile(path);
  CsvRow head;
  for (const char* label :
       {"name", "harmonics", "power", "power_without_first", "mean_error", "max_error"})
    head.Label(label);
  head.WriteTo(csv.stream());
  for (const auto& [name, fit] : sample.outlines)
    for (std::size_t i = 0; i < fit.powerShare.size(); ++i)
      CsvRow()
          .Text(name)
          .Count(static_cast<long long>(i) + 1)
          .Number(fit.powerShare[i])
          .Number(fit.powerShareWithoutFirst[i])
          .Number(fit.meanError[i])
          .Number(fit.maxError[i])
          .WriteTo(csv.stream());
  return csv.Commit().InFile(path);
}

}  // namespace

int RunHarmonics(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseOptions(args);
  if (!options) return ReportFailure(kHarmonicsSpec, options.status(), err);
  if (!InputIsOfKind(kHarmonicsSpec, options->input, FileKind::ChainCodes, err)) return 1;
  const std::string inputName = options->input.string();
  std::ifstream input(options->input, std::ios::binary);
  // On some systems a folder opens as a stream without an error and fails only when it is read, so
  // it is tested for separately.
  if (!input || fs::is_directory(options->input)) {
    err << "tellix harmonics: " << inputName << ": " << kCantOpenChcText << " ("
        << OpenFailureReason(options->input) << ")\n";
    return 1;
  }
  const Sample sample = FitSample(input, *options, err);
  // Guards the table against an empty sample. A file without any records ends here too, with
  // status 1, although nothing was skipped.
  if (sample.outlines.empty()) {
    err << "tellix harmonics: " << inputName << ": no outline to fit\n";
    return 1;
  }
  out << "tellix harmonics: " << sample.outlines.size()
      << (sample.outlines.size() == 1 ? " outline of " : " outlines of ") << inputName << "\n";
  PrintTable(sample, *options, out);
  if (options->csv) {
    if (const Status written = WriteCsv(sample, *options->csv); !written.ok()) {
      err << "tellix harmonics: " << written.message() << "\n";
      return 1;
    }
    out << "tellix harmonics: table of every outline -> " << options->csv->string() << "\n";
  }
  return sample.skipped ? 1 : 0;
}

}  // namespace tellix
