#include "cli/merge_command.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/input_kind.h"
#include "formats/chain_problem.h"
#include "formats/chain_record.h"
#include "formats/files/replacing_file.h"
#include "formats/harmonic_limits.h"
#include "formats/nef_record.h"
#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// The kind of file merged, from the extension.
std::optional<FileKind> KindOf(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".chc") return FileKind::ChainCodes;
  if (extension == ".nef") return FileKind::Nef;
  return std::nullopt;
}

// Copies the records of one chain code file; fails when the file cannot be
// read, ends inside a record or holds a code that is no direction.
Status CopyChains(std::istream& in, std::ostream& out, long long& records) {
  TextReader reader(in);
  ChainRecord record;
  for (long long number = 1;; ++number) {
    // The writer puts no bound on a chain, so neither does the merge.
    const ChainReadResult result = ReadChainRecord(reader, record, INT_MAX - 1);
    if (result == ChainReadResult::EndOfData) return Status();
    if (result == ChainReadResult::ReadError)
      return Status(StatusCode::CannotRead,
                    std::string(kUnreadableFileText) + " (record " + std::to_string(number) + ")");
    // An empty chain is copied as it stands; anything else the reader finds
    // amiss stops the merge, which would otherwise write what it misread.
    if (result != ChainReadResult::EmptyChain)
      if (const Status problem = ChainRecordProblem(result, record, reader); !problem.ok())
        return problem.In("record " + std::to_string(number) + " (" + record.name + ")");
    AppendChainRecord(out, record);
    ++records;
  }
}

// The header lines of a NEF file as they stand, and what they say.
struct NefHead {
  std::vector<std::string> lines;
  NefHeader header;
};

// The lines are copied to the merged file, so a cut one is refused.
Result<NefHead> ReadHead(std::istream& in) {
  NefHead head;
  TextReader lines(in);
  std::string line;
  while (lines.Peek() == '#' && lines.ReadLine(line)) {
    if (Status kept = lines.LineKept(); !kept.ok()) return kept;
    head.lines.push_back(line);
  }
  in.clear();
  in.seekg(0);
  TextReader header(in);
  const Result<NefHeader> read = ReadNefHeader(header);
  if (!read) return read.status();
  head.header = *read;
  in.clear();
  in.seekg(0);
  return head;
}

std::string Describe(const NefHead& head) {
  std::string text;
  for (const std::string& line : head.lines) text += (text.empty() ? "" : ", ") + line;
  return text.empty() ? "no header" : text;
}

// Copies the records of one NEF file that holds `harmonics` per record.
Status CopyNefRecords(std::istream& in, int harmonics, std::ostream& out, long long& records) {
  TextReader reader(in);
  // ReadHead has read this header whole already.
  if (const Result<NefHeader> header = ReadNefHeader(reader); !header) return header.status();
  NefRecord record;
  HarmonicTable table(harmonics);
  for (;;) {
    const Result<NefRead> read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
    if (!read.ok()) return read.status();
    if (*read == NefRead::EndOfData) return Status();
    for (int n = 1; n <= harmonics; ++n) {
      const double* v = &record.values[static_cast<std::size_t>(n - 1) * 4];
      table[n] = {v[0], v[1], v[2], v[3]};
    }
    WriteNefRecord(out, record.name, table);
    ++records;
  }
}

}  // namespace

int RunMerge(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kMergeSpec));
  if (!parsed) return ReportFailure(kMergeSpec, parsed.status(), err);
  const std::vector<std::string>& inputs = parsed->positional();
  if (inputs.empty() || !parsed->Value("-o"))
    return UsageError(kMergeSpec, "one or more .chc or .nef files and -o OUT are needed", err);
  const std::optional<FileKind> kind = KindOf(inputs.front());
  for (const std::string& input : inputs)
    if (!kind || KindOf(input) != kind)
      return UsageError(kMergeSpec, "the files must all be .chc or all .nef files", err);
  const std::string output = *parsed->Value("-o");
  for (const std::string& input : inputs)
    if (!InputIsOfKind(kMergeSpec, input, *kind, err)) return 1;
  ReplacingFile merged(output);
  if (!merged.opened().ok()) {
    err << "tellix merge: " << output << ": " << merged.opened().message() << "\n";
    return 1;
  }
  long long records = 0;
  std::optional<NefHead> first;
  for (const std::string& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      err << "tellix merge: " << input << ": cannot open the file\n";
      return 1;
    }
    Status copied;
    if (kind == FileKind::ChainCodes) {
      copied = CopyChains(in, merged.stream(), records);
    } else {
      const Result<NefHead> read = ReadHead(in);
      if (!read) {
        err << "tellix merge: " << input << ": " << read.status().message() << "\n";
        return 1;
      }
      const NefHead& head = *read;
      if (!first) {
        first = head;
        const int harmonics = head.header.harmonics.value_or(kDefaultNefHarmonics);
        if (harmonics < kLowestMaxHarmonic || harmonics > kHighestMaxHarmonic) {
          err << "tellix merge: " << input << ": " << harmonics << " harmonics; "
              << kLowestMaxHarmonic << " to " << kHighestMaxHarmonic << " can be merged\n";
          return 1;
        }
        for (const std::string& line : head.lines) merged.stream() << line << "\r\n";
      } else if (head.lines != first->lines) {
        err << "tellix merge: " << input << ": its header (" << Describe(head)
            << ") differs from that of " << inputs.front() << " (" << Describe(*first) << ")\n";
        return 1;
      }
      copied = CopyNefRecords(in, first->header.harmonics.value_or(kDefaultNefHarmonics),
                              merged.stream(), records);
    }
    if (!copied.ok()) {
      err << "tellix merge: " << input << ": " << copied.message() << "\n";
      return 1;
    }
  }
  if (const Status committed = merged.Commit(); !committed.ok()) {
    err << "tellix merge: " << output << ": " << committed.message() << "\n";
    return 1;
  }
  out << "tellix merge: " << records << " records of " << inputs.size() << " files -> " << output
      << "\n";
  return 0;
}

}  // namespace tellix
