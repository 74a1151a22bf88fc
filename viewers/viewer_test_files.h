// Record text for the viewer tests, written by the suite's own writers.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "formats/chain_record.h"
#include "formats/nef_file.h"
#include "viewers/viewer_program.h"

namespace tellix::viewer_test_files {

// A closed chain: `width` steps right, `height` up, then back.
inline std::vector<std::int16_t> RectangleChain(int width, int height) {
  std::vector<std::int16_t> codes;
  for (const auto& [code, count] : {std::pair{0, width}, {2, height}, {4, width}, {6, height}})
    codes.insert(codes.end(), static_cast<std::size_t>(count), static_cast<std::int16_t>(code));
  return codes;
}

inline std::string ChainText(const std::string& name, const std::vector<std::int16_t>& codes) {
  std::ostringstream out;
  AppendChainRecord(out, {name, {"10", "20", "0.000000E+00", "55"}, codes});
  return out.str();
}

// An ellipse a1 = 1, d1 = 0.5 with a small second harmonic, so records differ.
inline std::string NefText(const std::string& name, int harmonics) {
  HarmonicTable table(harmonics);
  table[1] = {1, 0, 0, 0.5};
  if (harmonics >= 2) table[2] = {0.05, -0.02, 0.01, 0.03};
  std::ostringstream out;
  WriteNefRecord(out, name, table);
  return out.str();
}

inline std::string NefHeaderText(int harmonics) {
  std::ostringstream out;
  WriteNefHeader(out, true, harmonics);
  return out.str();
}

// A viewer over `text` as the frame drives it: the header step, then one
// record after another.
template <typename Viewer>
class RecordsOf {
 public:
  explicit RecordsOf(const std::string& text) : in_(text), reader_(in_) {
    viewer_.ReadHeader(reader_);
  }
  ViewerRecord Read() { return viewer_.ReadRecord(reader_); }
  const Viewer& viewer() const { return viewer_; }

 private:
  std::istringstream in_;
  TextReader reader_;
  Viewer viewer_;
};

}  // namespace tellix::viewer_test_files
