/*
 * Writes a score table line by line, with an object's line split into name and values, so the name
 * can go out before its numbers are known to be good.
 */
#include "scores/score_file.h"

#include "formats/textio/line_end.h"

namespace tellix {

void WriteScoreHeader(std::ostream& stream, int count) {
  std::string text = "DATA_NAME";
  for (int c = 1; c <= count; ++c) text += "\tPC" + std::to_string(c);
  text += kLineEnd;
  stream << text;
}

// No tab or line end follows; WriteScoreValues supplies both.
void WriteScoreName(std::ostream& stream, const std::string& name) {
  stream << name;
}

void WriteScoreValues(std::ostream& stream, const std::vector<double>& scores, int count) {
  std::string text;
  // scores must hold at least count values, as no check is made here.
  for (int c = 0; c < count; ++c) {
    text += '\t';
    text += FormatExponent(scores[c], kScoreValueForm);
  }
  text += kLineEnd;
  stream << text;
}

}  // namespace tellix
