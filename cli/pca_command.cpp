/*
 * Runs a principal component analysis of a NEF file from the command line. The arguments become a
 * PcaOptions, and these together with the file's header become a PcaRequest, which the PCA library
 * carries out and which also supplies figures for the summary. Nothing is handed to the library
 * before the header has been read, since the harmonics and the constant flags can come from there.
 * A failed step ends the command at once.
 */
#include "cli/pca_command.h"

#include <filesystem>
#include <fstream>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/correlation_axes.h"
#include "cli/counted.h"
#include "cli/csv_export.h"
#include "cli/csv_option.h"
#include "cli/input_kind.h"
#include "cli/nef_problem.h"
#include "formats/harmonic_limits.h"
#include "formats/nef_file.h"
#include "pca/coefficient_flags.h"
#include "pca/pca_request.h"
#include "pca/pca_status.h"
#include "pca/request_run.h"
#include "pca/result_file.h"
#include "pca/tavoro_messages.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// A letter's position here is its index in PcaOptions::letters and in the constant flags: "c" is
// found at 2 and sets letters[2].
constexpr std::string_view kLetters = "abcd";
// What the program assumes of a NEF file without "#CONST": a1, b1, c1 constant.
constexpr std::array<int, 4> kDefaultConstantFlags = {1, 1, 1, 0};

struct PcaOptions {
  fs::path input, output;
  std::optional<int> analysedHarmonics;  // all N unless given
  std::array<bool, 4> letters{};
  bool correlation = false;
  bool csv = false;
  Arguments arguments;  // its inputs stay protected while the options live
};

// Judges only what the arguments show by themselves; whether the harmonics fit the file is left to
// MakeRequest, once the header is known.
Result<PcaOptions> ParseOptions(std::span<const std::string> args) {
  const auto parsed = Arguments::Parse(args, AllOptions(kPcaSpec));
  if (!parsed) return parsed.status();
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return Status(StatusCode::Refused, "one NEF file and -o OUT.pcr are needed");
  PcaOptions options;
  options.arguments = *parsed;
  options.input = parsed->positional().front();
  options.output = *parsed->Value("-o");
  options.csv = parsed->Has("--csv");
  if (parsed->Has("--harmonics")) {
    const auto harmonics =
        parsed->IntValue("--harmonics", 0, kLowestMaxHarmonic, kHighestMaxHarmonic);
    if (!harmonics) return harmonics.status();
    options.analysedHarmonics = *harmonics;
  }
  const std::string letters = parsed->Value("--coefficients").value_or(std::string(kLetters));
  // Order and repeats of the letters make no difference, as each only sets its flag: "dbb" chooses
  // the same as "bd".
  for (char letter : letters) {
    const auto at = kLetters.find(letter);
    if (at == std::string_view::npos)
      return Status(StatusCode::Refused,
                    "--coefficients takes letters of abcd, not \"" + letters + "\"");
    options.letters[at] = true;
  }
  options.correlation = parsed->Has("--correlation");
  return options;
}

// The request the analysis program writes for this NEF header: its header
// line count, its N (20 without "#HARMO") and its constant flags (a1, b1, c1
// without "#CONST"), with absolute paths as its file dialogs give them.
Result<PcaRequest> MakeRequest(const PcaOptions& options, const NefHeader& header) {
  PcaRequest request;
  std::error_code noFolder;  // the working folder may be gone
  request.nefPath = fs::absolute(options.input, noFolder).string();
  // Asked only when the first path succeeded, as a second successful call would clear the error
  // that the check below relies on.
  if (!noFolder) request.resultPath = fs::absolute(options.output, noFolder).string();
  if (noFolder)
    return Status(StatusCode::CannotOpen, "cannot find the working folder (" + noFolder.message() +
                                              "); give absolute paths");
  if (!WritablePath(request.nefPath) || !WritablePath(request.resultPath))
    return Status(StatusCode::Refused, "a path with a line break cannot be handed to the analysis");
  request.headerLines = header.headerLines;
  request.harmonics = header.harmonics.value_or(kDefaultNefHarmonics);
  // N may come from the file, so it is held to the same range as --harmonics before any flags are
  // made from it.
  if (request.harmonics < kLowestMaxHarmonic || request.harmonics > kHighestMaxHarmonic)
    return Status(StatusCode::Refused,
                  "the NEF file's #HARMO line gives " + std::to_string(request.harmonics) +
                      " harmonics; " + std::to_string(kLowestMaxHarmonic) + " to " +
                      std::to_string(kHighestMaxHarmonic) + " can be analysed");
  // Without --harmonics all N are analysed. With N = 20, --harmonics 21 passes the range check in
  // ParseOptions and is refused here.
  request.analysedHarmonics = options.analysedHarmonics.value_or(request.harmonics);
  if (request.analysedHarmonics > request.harmonics)
    return Status(StatusCode::Refused,
                  "--harmonics must be at most the file's " + std::to_string(request.harmonics));
  const auto flags = header.constantFlags.value_or(kDefaultConstantFlags);
  // Only the value 1 marks a coefficient as constant; any other number leaves it free to be
  // analysed.
  const std::array<bool, 4> constant = {flags[0] == 1, flags[1] == 1, flags[2] == 1, flags[3] == 1};
  request.correlation = options.correlation;
  request.flags =
      RequestedFlags(constant, options.letters, request.harmonics, request.analysedHarmonics);
  // One harmonic with the letters abc and the default constant flags ends here, since a1, b1 and
  // c1 are all it asks for.
  if (AnalysedIndices(request.flags).empty())
    return Status(StatusCode::Refused,
                  "no coefficient is left to analyse: the chosen ones are all constant");
  return request;
}

// Takes the count from the result file, not from the NEF file; a missing value shows as "?" and
// does not fail the finished analysis.
std::string ObjectCount(const fs::path& result) {
  std::ifstream in(result, std::ios::binary);
  TextReader reader(in);
  return ReadInformationValue(reader, kObjectCountKey).value_or("?");
}

}  // namespace

int RunPca(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto options = ParseOptions(args);
  if (!options) return ReportFailure(kPcaSpec, options.status(), err);
  if (!InputIsOfKind(kPcaSpec, options->input, FileKind::Nef, err)) return 1;
  const std::string inputName = options->input.string(), outputName = options->output.string();
  std::ifstream nef(options->input, std::ios::binary);
  if (!nef) {
    err << "tellix pca: " << inputName << ": cannot open the NEF file\n";
    return 1;
  }
  TextReader reader(nef);
  const Result<NefHeader> header = ReadNefHeader(reader);
  // Asked before the header's own status, so that a read error is not reported as a malformed
  // header.
  if (reader.failed()) {
    err << "tellix pca: " << inputName << ": cannot read the NEF file\n";
    return 1;
  }
  if (!header) {
    err << "tellix pca: " << header.status().InFile(inputName).message() << "\n";
    return 1;
  }
  const auto request = MakeRequest(*options, *header);
  nef.close();
  if (!request) {
    err << "tellix pca: " << request.status().InFile(inputName).message() << "\n";
    return 1;
  }
  std::string error;
  const RequestRun run = RunPcaRequest(*request);
  if (!run.requestWritten) error = "cannot write the request file into a private temporary folder";
  // A request that could not be written keeps its own message, because the records are looked at
  // only while error is empty. If it is still empty after that, the status text is printed.
  const PcaStatus status = run.status;
  // The library says only what went wrong; the records say where.
  if ((status == PcaStatus::NotFinite || status == PcaStatus::RecordCutShort) && error.empty())
    error = NefRecordsProblem(options->input).message();
  if (status != PcaStatus::Done) {
    err << "tellix pca: " << outputName << ": " << kPcaFailedText << ": "
        << (error.empty() ? PcaStatusText(status) : error) << "\n";
    return 1;
  }
  out << "tellix pca: " << ObjectCount(options->output) << " objects of " << inputName << " -> "
      << outputName << " (" << (request->correlation ? "correlation" : "covariance") << " of "
      << Counted(static_cast<long long>(AnalysedIndices(request->flags).size()), "coefficient")
      << ", harmonics 1 to " << request->analysedHarmonics << " of " << request->harmonics << ")\n";
  if (request->correlation) err << "tellix pca: warning: " << kCorrelationWeightWarning << "\n";
  // The analysis is done by now and its summary printed, yet a CSV export that fails still makes
  // the exit status 1.
  if (!WriteCsvWhenAsked(options->csv, options->output, WritePcaCsv, "pca", out, err)) return 1;
  return 0;
}

}  // namespace tellix
