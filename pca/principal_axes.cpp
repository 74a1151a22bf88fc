#include "pca/principal_axes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "formats/textio/number_parse.h"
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

// Reads `count` values one by one, so that a count the file does not back
// with values allocates nothing beyond what it holds.
template <typename T, typename ReadOne>
bool ReadValues(std::int64_t count, MemoryUse use, ReadOne readOne, std::vector<T>& values) {
  return ExitIfOutOfMemory(use, [&] {
    values.clear();
    for (std::int64_t i = 0; i < count; ++i) {
      const auto value = readOne();
      if (!value) return false;
      values.push_back(*value);
    }
    return true;
  });
}

bool ReadIntegers(TextReader& reader, std::int64_t count, std::vector<int>& values) {
  return ReadValues(
      count, MemoryUse::Flags, [&] { return ReadInteger(reader); }, values);
}

// Reads the `count` numbers of the block under `header`. A number that is
// not finite (a value beyond the double range such as 1e309, an "inf" or a
// "nan") is refused, with `problem` naming it: it would only spread through
// every score and outline.
bool ReadNumbers(TextReader& reader, std::string_view header, std::int64_t count, MemoryUse use,
                 std::vector<double>& values, std::string* problem) {
  std::int64_t number = 0;
  return ReadValues(
      count, use,
      [&]() -> std::optional<double> {
        const auto value = reader.ScanDouble();
        ++number;
        if (!value || std::isfinite(*value)) return value;
        if (problem)
          *problem = "number " + std::to_string(number) + " under " + std::string(header) +
                     " is not a finite number";
        return std::nullopt;
      },
      values);
}

}  // namespace

bool ReadPrincipalAxes(TextReader& reader, AxesEigenvalues eigenvalues, PrincipalAxes& axes,
                       std::string* problem) {
  auto fail = [&](const std::string& why) {
    if (problem) *problem = reader.failed() ? "cannot read the file" : why;
    return false;
  };
  auto find = [&](std::string_view line) {
    return FindResultLine(reader, line) ||
           fail("the line \"" + std::string(line) + "\" is missing");
  };
  if (!find(kInformationHeader)) return false;
  // The pairs of the information block stand at fixed lines: the object
  // count (pair 5) comes before N, the component count (pair 9) after P.
  std::string line;
  for (int n = 2; n < kObjectCountLine; ++n)
    if (!reader.ReadLine(line))
      return fail("the file ends inside \"" + std::string(kInformationHeader) + "\"");
  const auto objects = reader.ReadLine(line) ? LineInteger(line) : std::nullopt;
  if (!objects || *objects < 1)
    return fail("line " + std::to_string(kObjectCountLine) +
                ": expected the number of objects analysed, a whole number of at least 1");
  if (!find(kHarmonicsKey)) return false;
  const auto harmonics = ReadInteger(reader);
  if (!harmonics || *harmonics < 1) return fail("the number of harmonics is less than 1");
  axes.harmonics = *harmonics;
  const std::int64_t coefficients = 4LL * axes.harmonics;

  if (!find(kAnalysedSizeKey)) return false;
  const auto size = ReadInteger(reader);
  if (!size || *size < 1 || *size > coefficients)
    return fail("the number of analysed coefficients is not within 1 and 4 x " +
                std::to_string(axes.harmonics));
  axes.size = *size;
  reader.ReadLine(line);  // the rest of P's line
  std::string key;
  const auto components =
      reader.ReadLine(key) && reader.ReadLine(line) ? LineInteger(line) : std::nullopt;
  if (components != axes.size)
    return fail("line " + std::to_string(kComponentCountLine) +
                ": expected the number of principal components, equal to the " +
                std::to_string(axes.size) + " analysed coefficients");

  if (!find(kFlagsHeader)) return false;
  if (!ReadIntegers(reader, coefficients, axes.flags))
    return fail("the coefficient flags are cut short");
  if (std::count(axes.flags.begin(), axes.flags.end(), kFlagAnalysed) != axes.size)
    return fail("the coefficient flags do not mark " + std::to_string(axes.size) +
                " coefficients as analysed");

  if (!find(kMeansHeader) ||
      !ReadNumbers(reader, kMeansHeader, coefficients, MemoryUse::Vector, axes.means, problem))
    return false;

  axes.eigenvalues.clear();
  if (eigenvalues == AxesEigenvalues::Read &&
      (!find(kEigenvaluesHeader) || !ReadNumbers(reader, kEigenvaluesHeader, axes.size,
                                                 MemoryUse::Vector, axes.eigenvalues, problem)))
    return false;

  if (!find(kEigenvectorsHeader)) return false;
  const auto rows = ReadInteger(reader);
  const auto columns = ReadInteger(reader);
  if (rows != axes.size || columns != axes.size)
    return fail("the eigenvector block is not " + std::to_string(axes.size) + " x " +
                std::to_string(axes.size));
  return ReadNumbers(reader, kEigenvectorsHeader, static_cast<std::int64_t>(axes.size) * axes.size,
                     MemoryUse::Matrix, axes.eigenvectors, problem);
}

bool ReadPrincipalAxes(const std::filesystem::path& path, AxesEigenvalues eigenvalues,
                       PrincipalAxes& axes, std::string* problem) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  TextReader reader(file);
  return ReadPrincipalAxes(reader, eigenvalues, axes, problem);
}

}  // namespace tellix
