// For tests: NEF files, requests and result files for the PCA, scores and
// contours libraries and their commands. Everything is made by the suite's
// own writers and the PCA library itself, in a private folder that the
// fixture removes:
//
//   class Scores : public test_results::ResultFiles { ... };
//   const fs::path nef = WriteNef("in.nef", 2, RandomObjects(10, 2, 7));
//   ASSERT_EQ(Analyse(nef, Path("r.pcr"), 2, FirstHarmonicFlags(2)), 0);
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/nef_record.h"
#include "pca/pca_request.h"
#include "pca/principal_axes.h"
#include "pca/tavoro.h"
#include "test_support/temp_folder.h"
#include "test_support/whole_file.h"

namespace tellix::test_results {

namespace fs = std::filesystem;

// One object's 4N coefficients, a1 b1 c1 d1 a2 ... d_N.
using Object = std::vector<double>;

// `text` with the first `from` replaced by `to`, which must be there.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The lines of a file without their CR LF; a line end other than CR LF
// fails the test.
inline std::vector<std::string> Lines(const fs::path& path) {
  const std::string text = ReadWholeFile(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_TRUE(end > start && text[end - 1] == '\r') << "line " << lines.size() + 1;
    lines.push_back(text.substr(start, end > start ? end - start - 1 : 0));
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
  return lines;
}

// What the score and contour libraries read of a result file, all of it;
// a file they cannot read fails the test.
inline PrincipalAxes Axes(const fs::path& result) {
  auto axes = ReadPrincipalAxes(result, AxesEigenvalues::Read);
  EXPECT_TRUE(axes.ok()) << axes.status().message();
  return axes.ok() ? *axes : PrincipalAxes();
}

// The records of a NEF file as the readers see them (the numbers as printed).
inline std::vector<Object> NefObjects(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  TextReader reader(in);
  const NefHeader header = ReadNefHeader(reader);
  std::vector<Object> objects;
  NefRecord record;
  while (IsRecord(ReadNefRecord(reader, header.harmonics.value_or(0), NefNumberRule::ScanLf, record)))
    objects.push_back(record.values);
  return objects;
}

// `count` objects of N harmonics with a1 = 1, b1 = c1 = 0 and every other
// coefficient drawn evenly from [-1, 1], the same for the same seed.
inline std::vector<Object> RandomObjects(int count, int harmonics, unsigned seed) {
  std::vector<Object> objects;
  for (int o = 0; o < count; ++o) {
    Object object;
    for (int i = 0; i < 4 * harmonics; ++i) {
      seed = seed * 1103515245u + 12345u;
      object.push_back(((seed >> 8) % 20001) / 10000.0 - 1.0);
    }
    object[0] = 1, object[1] = 0, object[2] = 0;
    objects.push_back(object);
  }
  return objects;
}

// `count` numbers after the line `header` of a result file, read as tokens.
inline std::vector<double> SectionNumbers(const fs::path& path, std::string_view header,
                                          std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  TextReader reader(in);
  std::string line;
  while (reader.ReadLine(line) && line != header) continue;  // a cut line is no header
  std::vector<double> numbers;
  std::optional<double> value;
  while (numbers.size() < count && (value = reader.ScanDouble())) numbers.push_back(*value);
  EXPECT_EQ(numbers.size(), count) << header;
  return numbers;
}

// The P x P matrix of a matrix block, without its dimension line.
inline std::vector<double> BlockNumbers(const fs::path& path, std::string_view header, int size) {
  std::vector<double> numbers = SectionNumbers(path, header, 2 + std::size_t(size) * size);
  numbers.erase(numbers.begin(), numbers.begin() + 2);
  return numbers;
}

class ResultFiles : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_.Path(name); }

  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = Path(name);
    WriteWholeFile(path, text);
    return path;
  }

  // A NEF file of the objects, each of 4N values, named "obj_1", "obj_2" ...
  fs::path WriteNef(const std::string& name, int harmonics, const std::vector<Object>& objects,
                    bool firstHarmonic = true) {
    const fs::path path = Path(name);
    std::ofstream out(path, std::ios::binary);
    WriteNefHeader(out, firstHarmonic, harmonics);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      HarmonicTable table(harmonics);
      for (int n = 1; n <= harmonics; ++n) {
        const double* v = objects[i].data() + 4 * (n - 1);
        table[n] = {v[0], v[1], v[2], v[3]};
      }
      WriteNefRecord(out, "obj_" + std::to_string(i + 1), table);
    }
    return path;
  }

  // The request file of an analysis of `nef` with these flags.
  fs::path WriteRequest(const fs::path& nef, const fs::path& result, int harmonics,
                        std::vector<int> flags, bool correlation = false, int headerLines = 2) {
    PcaRequest request{nef.string(), result.string(), headerLines,     harmonics,
                       harmonics,    correlation,     std::move(flags)};
    const fs::path path = Path("~request.tmp");
    std::ofstream out(path, std::ios::binary);
    WritePcaRequest(out, request);
    return path;
  }

  // Runs the PCA library on `nef` with these flags; returns its status.
  int Analyse(const fs::path& nef, const fs::path& result, int harmonics, std::vector<int> flags,
              bool correlation = false, int headerLines = 2) {
    const fs::path request =
        WriteRequest(nef, result, harmonics, std::move(flags), correlation, headerLines);
    return Tavoro(request.string().c_str());
  }

  // Flags for N harmonics: a1, b1, c1 constant and everything else analysed.
  static std::vector<int> FirstHarmonicFlags(int harmonics) {
    return RequestedFlags({true, true, true, false}, {true, true, true, true}, harmonics,
                          harmonics);
  }

  TempFolder folder_;
};

}  // namespace tellix::test_results
