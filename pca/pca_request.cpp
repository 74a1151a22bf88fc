/*
 * Writes an analysis request as lines of text and reads it back strictly, so that a job can be
 * handed over through a file. WholeInteger and ReadFlagLine check single items, and ReadPcaRequest
 * gives an empty result as soon as a check on them fails. The writer checks nothing itself, so
 * WritablePath has to be asked about both paths beforehand.
 */
#include "pca/pca_request.h"

#include <charconv>
#include <limits>
#include <sstream>

#include "formats/harmonic_limits.h"
#include "formats/textio/line_end.h"
#include "formats/textio/text_reader.h"
#include "pca/coefficient_flags.h"

namespace tellix {
namespace {

constexpr const char* kCovarianceCode = "0";
constexpr const char* kCorrelationCode = "1";

// The whole text as one decimal integer in [low, high].
std::optional<int> WholeInteger(std::string_view text, int low, int high) {
  int value = 0;
  // from_chars skips no blanks and takes no plus sign, and the end test refuses text left over:
  // "12x" stops at the x and fails. Empty text and a number beyond int come back as an error in
  // ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Four flags separated by one blank each.
bool ReadFlagLine(const std::string& line, bool firstHarmonic, std::vector<int>& flags) {
  std::string_view rest = line;
  for (int letter = 0; letter < 4; ++letter) {
    // The first three flags end at a blank and the fourth takes all that is left. A fifth flag
    // therefore lands in the fourth's text, as in "0 1", and is refused there.
    const std::size_t blank = letter < 3 ? rest.find(' ') : rest.size();
    if (blank == std::string_view::npos) return false;
    const int lowest = firstHarmonic ? kFlagConstant : kFlagNotAnalysed;
    const auto flag = WholeInteger(rest.substr(0, blank), lowest, kFlagAnalysed);
    if (!flag) return false;
    flags.push_back(*flag);
    rest.remove_prefix(letter < 3 ? blank + 1 : blank);
  }
  return true;
}

}  // namespace

std::vector<int> RequestedFlags(const std::array<bool, 4>& constant,
                                const std::array<bool, 4>& letters, int harmonics,
                                int analysedHarmonics) {
  std::vector<int> flags;
  for (int k = 1; k <= harmonics; ++k)
    for (int letter = 0; letter < 4; ++letter) {
      // A constant coefficient wins over its tick. With a, b and c constant, all letters ticked, N
      // = 2 and H = 1 the flags are -1 -1 -1 1 0 0 0 0.
      if (k == 1 && constant[letter])
        flags.push_back(kFlagConstant);
      else
        flags.push_back(k <= analysedHarmonics && letters[letter] ? kFlagAnalysed
                                                                  : kFlagNotAnalysed);
    }
  return flags;
}

bool WritablePath(const std::string& path) {
  return path.find_first_of("\r\n") == std::string::npos;
}

void WritePcaRequest(std::ostream& stream, const PcaRequest& request) {
  std::ostringstream text;
  text << request.nefPath << kLineEnd << request.resultPath << kLineEnd << request.headerLines
       << kLineEnd << request.harmonics << kLineEnd << request.analysedHarmonics << kLineEnd
       << (request.correlation ? kCorrelationCode : kCovarianceCode) << kLineEnd;
  // Four flags are taken per step without a size check, so their count must be a multiple of 4.
  for (std::size_t i = 0; i < request.flags.size(); i += 4)
    text << request.flags[i] << ' ' << request.flags[i + 1] << ' ' << request.flags[i + 2] << ' '
         << request.flags[i + 3] << kLineEnd;
  stream << text.str();
}

std::optional<PcaRequest> ReadPcaRequest(std::istream& stream) {
  TextReader reader(stream);
  std::string headerLines, harmonics, analysed, method;
  PcaRequest request;
  // A cut line (a path short of its end) is no request.
  const auto readLine = [&](std::string& line) {
    return reader.ReadLine(line) && reader.LineKept().ok();
  };
  if (!readLine(request.nefPath) || !readLine(request.resultPath) || !readLine(headerLines) ||
      !readLine(harmonics) || !readLine(analysed) || !readLine(method))
    return std::nullopt;
  const auto h = WholeInteger(headerLines, 0, std::numeric_limits<int>::max());
  const auto n = WholeInteger(harmonics, kLowestMaxHarmonic, kHighestMaxHarmonic);
  if (!h || !n || (method != kCovarianceCode && method != kCorrelationCode)) return std::nullopt;
  // H is bounded by N, so N has to be parsed first.
  const auto a = WholeInteger(analysed, 1, *n);
  if (!a) return std::nullopt;
  request.headerLines = *h;
  request.harmonics = *n;
  request.analysedHarmonics = *a;
  request.correlation = method == kCorrelationCode;
  std::string line;
  for (int k = 1; k <= request.harmonics; ++k)
    if (!readLine(line) || !ReadFlagLine(line, k == 1, request.flags)) return std::nullopt;
  return request;
}

}  // namespace tellix
