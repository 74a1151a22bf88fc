#include "formats/nef_file.h"

#include <sstream>

#include "formats/textio/line_end.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr std::string_view kConstTag = "#CONST";
constexpr std::string_view kHarmoTag = "#HARMO";

std::string NefValue(double value) {
  std::string text = FormatExponent(value, kNefValueForm);
  if (text.front() != ' ') text.insert(text.begin(), ' ');
  return text;
}

// The integer value of the next token; 0 when there is none.
int ReadInteger(TextReader& reader) {
  std::string token;
  reader.ReadToken(token);
  return ParseAtol(token);
}

// The four constant flags of "#CONST".
std::array<int, 4> ReadFlags(TextReader& reader) {
  std::array<int, 4> flags{};
  for (int& flag : flags) flag = ReadInteger(reader);
  return flags;
}


}  // namespace

void WriteNefHeader(std::ostream& stream, bool firstHarmonicMethod, int harmonics) {
  std::string text = firstHarmonicMethod ? "#CONST 1 1 1 0" : "#CONST 0 0 0 0";
  text += kLineEnd;
  text += "#HARMO " + std::to_string(harmonics);
  text += kLineEnd;
  stream << text;
}

bool AppendNefRecord(std::string& text, const std::string& name, const HarmonicTable& table) {
  const std::size_t nameAt = text.size();
  text += name;
  const bool renamed = !name.empty() && name.front() == '#';
  if (renamed) text[nameAt] = '_';
  text += kLineEnd;
  for (int n = 1; n <= table.harmonics(); ++n) {
    const auto& row = table[n];
    text += NefValue(row.a);
    text += NefValue(row.b);
    text += NefValue(row.c);
    text += NefValue(row.d);
    text += kLineEnd;
  }
  return renamed;
}

bool WriteNefRecord(std::ostream& stream, const std::string& name, const HarmonicTable& table) {
  std::string text;
  const bool renamed = AppendNefRecord(text, name, table);
  stream << text;
  return renamed;
}

NefHeader ReadNefHeader(TextReader& reader) {
  NefHeader header;
  std::string line;
  while (reader.Peek() == '#' && reader.ReadLine(line)) {
    ++header.headerLines;
    const std::string_view tag = std::string_view(line).substr(0, kConstTag.size());
    std::istringstream rest(line.substr(tag.size()));
    TextReader words(rest);
    if (tag == kConstTag) header.constantFlags = ReadFlags(words);
    if (tag == kHarmoTag) header.harmonics = ReadInteger(words);
  }
  return header;
}

NefHeader ReadNefHeaderByTokens(TextReader& reader) {
  NefHeader header;
  std::string token;
  std::int64_t start = reader.Offset();
  if (reader.ReadToken(token) && token == kConstTag) {
    header.constantFlags = ReadFlags(reader);
    ++header.headerLines;
  } else {
    reader.Seek(start);
  }
  start = reader.Offset();
  if (reader.ReadToken(token) && token == kHarmoTag) {
    header.harmonics = ReadInteger(reader);
    ++header.headerLines;
  } else {
    reader.Seek(start);
  }
  return header;
}

std::string CoefficientName(int index) {
  return "abcd"[index % 4] + std::to_string(index / 4 + 1);
}

}  // namespace tellix
