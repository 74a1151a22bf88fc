/*
 * Formats the PCC text; a component's block is assembled in one string and reaches the stream in a
 * single write.
 */
#include "contours/pcc_file.h"

#include <string>

#include "formats/textio/line_end.h"

namespace tellix {
namespace {

void WriteSet(std::string& text, std::string_view label, const std::vector<double>& values) {
  text += label;
  text += kLineEnd;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += FormatExponent(values[i], kPccValueForm);
    // Line ends fall after i = 3, 7, 11 and so on, so the last line is closed only when the set's
    // size is a multiple of 4.
    if (i % 4 == 3) text += kLineEnd;
  }
}

}  // namespace

void WritePccHeader(std::ostream& stream, int count, int harmonics) {
  stream << std::to_string(count) + " " + std::to_string(harmonics) << kLineEnd;
}

void WritePccComponent(std::ostream& stream, int component, const std::vector<double>& minus,
                       const std::vector<double>& mean, const std::vector<double>& plus) {
  std::string text(kComponentLabel);
  text += std::to_string(component);
  text += kLineEnd;
  WriteSet(text, kMinusLabel, minus);
  WriteSet(text, kMeanLabel, mean);
  WriteSet(text, kPlusLabel, plus);
  stream << text;
}

}  // namespace tellix
