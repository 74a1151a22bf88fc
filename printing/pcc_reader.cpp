#include "printing/pcc_reader.h"

#include <cmath>
#include <cstdint>
#include <system_error>

#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr const char* kComponentLine = "Prin";
// A harmonic line holds four numbers and a line end: "0 0 0 0\n" at least.
constexpr std::uintmax_t kShortestHarmonicLine = 8;
// A component line is "Prin" and a number at least: "Prin1\n".
constexpr std::uintmax_t kShortestComponentLine = 6;

// A whole token of an optional sign and decimal digits within 32 bits.
std::optional<int> ReadInteger(TextReader& reader) {
  std::string token;
  if (!reader.ReadToken(token)) return std::nullopt;
  std::size_t digitsFrom = (token[0] == '-' || token[0] == '+') ? 1 : 0;
  if (digitsFrom == token.size() || token.size() > 11) return std::nullopt;
  for (std::size_t i = digitsFrom; i < token.size(); ++i)
    if (token[i] < '0' || token[i] > '9') return std::nullopt;
  const long long value = std::stoll(token);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// A line longer than this cannot be a component line, so no more of it is
// kept: a damaged file of one endless line must not fill the memory. The
// reader reads lines only to find the component line or to skip them, so a
// cut line does no harm.
constexpr std::size_t kLongestKeptLine = 64;

PccOpenResult Refused(PccOpenError error, PccHeader claimed = {}) {
  PccOpenResult refused;
  refused.error = error;
  refused.claimed = claimed;
  return refused;
}

}  // namespace

PccOpenResult ReadPccHeader(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Refused(PccOpenError::CannotOpen);
  TextReader reader(stream);
  const auto pcCount = ReadInteger(reader);
  const auto harmoCount = pcCount ? ReadInteger(reader) : std::nullopt;
  if (!pcCount || !harmoCount || *harmoCount < 0) return Refused(PccOpenError::BadHeader);
  if (*pcCount <= 0) return Refused(PccOpenError::NoComponents);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const PccHeader header{*pcCount, *harmoCount};
  if (error || static_cast<std::uintmax_t>(header.harmoCount) * kShortestHarmonicLine > size ||
      static_cast<std::uintmax_t>(header.pcCount) * kShortestComponentLine > size)
    return Refused(PccOpenError::TooShort, header);
  PccOpenResult opened;
  opened.header = header;
  return opened;
}

PccFile::PccFile(std::filesystem::path path, PccHeader header)
    : path_(std::move(path)), header_(header), coefficients_(header.harmoCount) {}

PccComponentReader::PccComponentReader(const std::filesystem::path& path, int component)
    : stream_(path, std::ios::binary),
      opened_(stream_.is_open() ? Status()
                                : Status(StatusCode::CannotOpen, "cannot open the file")),
      reader_(stream_) {
  const std::string wanted = kComponentLine + std::to_string(component);
  std::string line;
  while (reader_.ReadLine(line, kLongestKeptLine))
    if (line == wanted) return;
}

std::optional<double> PccComponentReader::ReadNumber() {
  const auto value = reader_.ScanDouble();
  if (!value) {
    // Past the end a number reads as 0, but a file that fails to read fails.
    if (reader_.Peek() == std::char_traits<char>::eof() && !reader_.failed()) return 0.0;
    return std::nullopt;
  }
  if (!std::isfinite(*value)) return std::nullopt;
  return value;
}

Status PccComponentReader::ReadBlock(HarmonicTable& table, int harmoCount) {
  std::string line;
  reader_.ReadLine(line, kLongestKeptLine);  // the heading; its text does not matter
  for (int n = 1; n <= harmoCount; ++n) {
    double* const row[] = {&table[n].a, &table[n].b, &table[n].c, &table[n].d};
    for (double* value : row) {
      const auto number = ReadNumber();
      if (!number && reader_.failed())
        return Status(StatusCode::CannotRead, "the file cannot be read");
      if (!number) return Status::Expected(reader_.Line(), "a finite number");
      *value = *number;
    }
    reader_.ReadLine(line, kLongestKeptLine);  // the rest of the harmonic line
  }
  return Status();
}

}  // namespace tellix
