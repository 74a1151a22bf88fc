#include "formats/nef_file.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string_view>

#include "formats/textio/line_end.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr std::string_view kConstTag = "#CONST";
constexpr std::string_view kHarmoTag = "#HARMO";

std::string NefValue(double value) {
  std::string text = FormatExponent(value, kNefValueForm);
  // -1e-100 prints as "-1.0000000e-100", 15 characters with no blank in front, and becomes 16 wide
  // here.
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

constexpr std::string_view kConstValues = "four whole numbers after \"#CONST\"";
constexpr std::string_view kHarmoValue = "a whole number of harmonics (0 or more) after \"#HARMO\"";

// The next word of a header line as a decimal integer in int range: an
// optional sign and digits, nothing else.
bool ReadWholeInteger(std::istream& words, int& value) {
  std::string word;
  if (!(words >> word)) return false;
  const bool plus = word.front() == '+';
  const char* first = word.data() + (plus ? 1 : 0);
  const char* last = word.data() + word.size();
  if (plus && first != last && *first == '-') return false;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

// Whether only white space is left of a header line.
bool AtLineEnd(std::istream& words) {
  std::string word;
  return !(words >> word);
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
  // `text` may already hold earlier records, so the "#" is replaced at this record's own start.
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

Result<NefHeader> ReadNefHeader(TextReader& reader) {
  NefHeader header;
  std::string line;
  while (reader.Peek() == '#') {
    const std::int64_t at = reader.Line();
    reader.ReadLine(line);
    if (Status kept = reader.LineKept(); !kept.ok()) return kept;
    ++header.headerLines;
    const std::string_view tag = std::string_view(line).substr(0, kConstTag.size());
    std::istringstream rest(line.substr(tag.size()));
    rest.imbue(std::locale::classic());  // white space as the file means it
    if (tag == kConstTag) {
      std::array<int, 4> flags{};
      for (int& flag : flags) {
        if (!ReadWholeInteger(rest, flag)) return Status::Expected(at, kConstValues);
      }
      if (!AtLineEnd(rest)) return Status::Expected(at, kConstValues);
      header.constantFlags = flags;
    }
    if (tag == kHarmoTag) {
      int harmonics = 0;
      if (!ReadWholeInteger(rest, harmonics) || harmonics < 0 || !AtLineEnd(rest)) {
        return Status::Expected(at, kHarmoValue);
      }
      header.harmonics = harmonics;
    }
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
    // Going back to `start` lets the "#HARMO" test below, or the first ReadNefRecord, see the same
    // token again.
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
