#include "pca/principal_axes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"
#include "pca/coefficient_flags.h"
#include "pca/memory_exit.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

// An integer token, converted from its leading sign and digits.
std::optional<std::int32_t> ReadInteger(TextReader& reader) {
  std::string token;
  if (!reader.ReadToken(token)) return std::nullopt;
  return ParseAtol(token);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Reads `count` values one by one, so that a count the file does not back
// with values allocates nothing beyond what it holds. `readOne` gives a
// value or the failure of the one it was to read.
template <typename T, typename ReadOne>
Status ReadValues(std::int64_t count, MemoryUse use, ReadOne readOne, std::vector<T>& values) {
  return ExitIfOutOfMemory(use, [&] {
    values.clear();
    for (std::int64_t i = 0; i < count; ++i) {
      Result<T> value = readOne(i);
      if (!value.ok()) return value.status();
      values.push_back(*value);
    }
    return Status();
  });
}

// "number 3 of 8 under [COEFFICIENTS MEAN]"
std::string NumberUnder(std::int64_t i, std::int64_t count, std::string_view header) {
  return "number " + std::to_string(i + 1) + " of " + std::to_string(count) + " under " +
         std::string(header);
}

// The `count` numbers of the block under `header`. A number that is not
// finite (a value beyond the double range such as 1e309, an "inf" or a
// "nan") is refused: it would only spread through every score and outline.
Status ReadNumbers(TextReader& reader, std::string_view header, std::int64_t count, MemoryUse use,
                   std::vector<double>& values) {
  return ReadValues(
      count, use,
      [&](std::int64_t i) -> Result<double> {
        const auto value = reader.ScanDouble();
        if (!value) return Status::Expected(reader.Line(), NumberUnder(i, count, header));
        if (!std::isfinite(*value))
          return Status::Expected(reader.Line(),
                                  "a finite number for " + NumberUnder(i, count, header));
        return *value;
      },
      values);
}

class AxesReader {
 public:
  explicit AxesReader(TextReader& reader) : reader_(reader) {}

  // A failure at the reader's line, or the file's failure to read.
  Status Fail(std::string_view what) {
    if (reader_.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
    return Status::Expected(reader_.Line(), what);
  }

  Status Find(std::string_view line) {
    if (FindResultLine(reader_, line)) return Status();
    return Fail("a line " + Quoted(line) + ", not the end of the file");
  }

  // A failure of `status`, or the file's failure to read when that came first.
  Status Checked(Status status) {
    if (!status.ok() && reader_.failed())
      return Status(StatusCode::CannotRead, kUnreadableFileText);
    return status;
  }

  Result<PrincipalAxes> Read(AxesEigenvalues eigenvalues);

 private:
  TextReader& reader_;
};

Result<PrincipalAxes> AxesReader::Read(AxesEigenvalues eigenvalues) {
  PrincipalAxes axes;
  std::string line;
  if (Status found = Find(kInformationHeader); !found.ok()) return found;
  // The pairs of the information block stand at fixed lines: the object
  // count (pair 5) comes before N, the component count (pair 9) after P.
  for (int n = 2; n < kObjectCountLine; ++n)  // skipped, so a cut one does no harm
    if (!reader_.ReadLine(line))
      return Fail("the lines of " + Quoted(kInformationHeader) + ", not the end of the file");
  const std::int64_t objectsLine = reader_.Line();
  const auto objects = reader_.ReadLine(line) ? LineInteger(line) : std::nullopt;
  if (Status kept = reader_.LineKept(); !kept.ok()) return Checked(kept);
  if (!objects || *objects < 1) return Checked(Status::Expected(objectsLine, kObjectCountWhat));

  if (Status found = Find(kHarmonicsKey); !found.ok()) return found;
  const auto harmonics = ReadInteger(reader_);
  if (!harmonics || *harmonics < 1) return Fail(kHarmonicsWhat);
  axes.harmonics = *harmonics;
  const std::int64_t coefficients = 4LL * axes.harmonics;

  if (Status found = Find(kAnalysedSizeKey); !found.ok()) return found;
  const auto size = ReadInteger(reader_);
  if (!size || *size < 1 || *size > coefficients) return Fail(AnalysedSizeWhat(axes.harmonics));
  axes.size = *size;
  // The rest of P's line and the key line are skipped, so a cut one does no harm.
  reader_.ReadLine(line);
  std::string key;
  reader_.ReadLine(key);
  const std::int64_t componentsLine = reader_.Line();
  const auto components = reader_.ReadLine(line) ? LineInteger(line) : std::nullopt;
  if (Status kept = reader_.LineKept(); !kept.ok()) return Checked(kept);
  if (components != axes.size)
    return Checked(Status::Expected(componentsLine, ComponentCountWhat(axes.size)));

  if (Status found = Find(kFlagsHeader); !found.ok()) return found;
  const std::int64_t flagsLine = reader_.Line();
  const Status flags = ReadValues(
      coefficients, MemoryUse::Flags,
      [&](std::int64_t i) -> Result<int> {
        if (const auto flag = ReadInteger(reader_)) return *flag;
        return Fail("coefficient flag " + std::to_string(i + 1) + " of " +
                    std::to_string(coefficients) + " under " + std::string(kFlagsHeader));
      },
      axes.flags);
  if (!flags.ok()) return flags;
  if (std::count(axes.flags.begin(), axes.flags.end(), kFlagAnalysed) != axes.size)
    return Status::Expected(flagsLine, FlagsWhat(axes.size));

  if (Status found = Find(kMeansHeader); !found.ok()) return found;
  if (Status means =
          Checked(ReadNumbers(reader_, kMeansHeader, coefficients, MemoryUse::Vector, axes.means));
      !means.ok())
    return means;

  if (eigenvalues == AxesEigenvalues::Read) {
    if (Status found = Find(kEigenvaluesHeader); !found.ok()) return found;
    if (Status values = Checked(ReadNumbers(reader_, kEigenvaluesHeader, axes.size,
                                            MemoryUse::Vector, axes.eigenvalues));
        !values.ok())
      return values;
  }

  if (Status found = Find(kEigenvectorsHeader); !found.ok()) return found;
  const auto rows = ReadInteger(reader_);
  const auto columns = ReadInteger(reader_);
  if (rows != axes.size || columns != axes.size)
    return Fail("the dimensions of the eigenvector block, " + std::to_string(axes.size) + " " +
                std::to_string(axes.size));
  if (Status vectors = Checked(ReadNumbers(reader_, kEigenvectorsHeader,
                                           static_cast<std::int64_t>(axes.size) * axes.size,
                                           MemoryUse::Matrix, axes.eigenvectors));
      !vectors.ok())
    return vectors;
  return axes;
}

}  // namespace

Result<PrincipalAxes> ReadPrincipalAxes(TextReader& reader, AxesEigenvalues eigenvalues) {
  return AxesReader(reader).Read(eigenvalues);
}

Result<PrincipalAxes> ReadPrincipalAxes(const std::filesystem::path& path,
                                        AxesEigenvalues eigenvalues) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(path);
  TextReader reader(file);
  Result<PrincipalAxes> axes = ReadPrincipalAxes(reader, eigenvalues);
  if (!axes.ok()) return axes.status().InFile(path);
  return axes;
}

}  // namespace tellix
