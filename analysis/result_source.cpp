#include "analysis/result_source.h"

#include <fstream>
#include <vector>

#include "formats/textio/number_parse.h"
#include "formats/textio/text_reader.h"
#include "pca/principal_axes.h"
#include "pca/result_file.h"

namespace tellix {
namespace {

constexpr int kPathLine = 3, kMethodLine = 9, kCountLine = 11;

}  // namespace

std::optional<ResultSource> ReadResultSource(const std::filesystem::path& path,
                                             std::string& error) {
  std::ifstream in(path, std::ios::binary);
  TextReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < kCountLine && reader.ReadLine(line)) lines.push_back(line);
  if (!in.is_open() || lines.size() < kCountLine || lines[0] != kInformationHeader) {
    error = kDamagedResultText;
    return std::nullopt;
  }
  ResultSource information;
  information.nefPath = lines[kPathLine - 1];
  information.covariance = lines[kMethodLine - 1] == kCovarianceMethod;
  information.objectCount = ParseAtol(lines[kCountLine - 1]);
  return information;
}

}  // namespace tellix
