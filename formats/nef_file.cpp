#include "formats/nef_file.h"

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

// The white-space separated words of a line after its first `skip` characters.
std::vector<std::string> WordsAfter(const std::string& line, std::size_t skip) {
  std::vector<std::string> words;
  std::size_t i = skip;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::array<int, 4> Flags(const std::vector<std::string>& words) {
  std::array<int, 4> flags{};
  for (std::size_t i = 0; i < flags.size() && i < words.size(); ++i) flags[i] = ParseAtol(words[i]);
  return flags;
}

std::optional<double> ReadValue(TextReader& reader, NefNumberRule rule) {
  if (rule == NefNumberRule::ScanLf) return reader.ScanDouble();
  std::string token;
  if (!reader.ReadToken(token)) return std::nullopt;
  return ParseStrtod(token);
}

}  // namespace

void WriteNefHeader(std::ostream& stream, bool firstHarmonicMethod, int harmonics) {
  std::string text = firstHarmonicMethod ? "#CONST 1 1 1 0" : "#CONST 0 0 0 0";
  text += kLineEnd;
  text += "#HARMO " + std::to_string(harmonics);
  text += kLineEnd;
  stream << text;
}

bool WriteNefRecord(std::ostream& stream, const std::string& name, const HarmonicTable& table) {
  std::string text = name;
  const bool renamed = !text.empty() && text.front() == '#';
  if (renamed) text.front() = '_';
  text += kLineEnd;
  for (int n = 1; n <= table.harmonics(); ++n) {
    const auto& row = table[n];
    text += NefValue(row.a);
    text += NefValue(row.b);
    text += NefValue(row.c);
    text += NefValue(row.d);
    text += kLineEnd;
  }
  stream << text;
  return renamed;
}

NefHeader ReadNefHeader(TextReader& reader) {
  NefHeader header;
  std::string line;
  while (reader.Peek() == '#' && reader.ReadLine(line)) {
    ++header.headerLines;
    const std::string_view tag = std::string_view(line).substr(0, kConstTag.size());
    if (tag == kConstTag) header.constantFlags = Flags(WordsAfter(line, kConstTag.size()));
    if (tag == kHarmoTag) {
      const auto words = WordsAfter(line, kHarmoTag.size());
      header.harmonics = words.empty() ? 0 : ParseAtol(words.front());
    }
  }
  return header;
}

NefHeader ReadNefHeaderByTokens(TextReader& reader) {
  NefHeader header;
  std::string token;
  std::int64_t start = reader.Offset();
  if (reader.ReadToken(token) && token == kConstTag) {
    std::vector<std::string> words(4);
    for (auto& word : words) reader.ReadToken(word);
    header.constantFlags = Flags(words);
    ++header.headerLines;
  } else {
    reader.Seek(start);
  }
  start = reader.Offset();
  if (reader.ReadToken(token) && token == kHarmoTag) {
    reader.ReadToken(token);
    header.harmonics = ParseAtol(token);
    ++header.headerLines;
  } else {
    reader.Seek(start);
  }
  return header;
}

NefReadResult ReadNefRecord(TextReader& reader, int harmonics, NefNumberRule rule,
                            NefRecord& record) {
  record.values.clear();
  if (!reader.ReadToken(record.name)) return NefReadResult::EndOfData;
  for (long long i = 0; i < 4LL * harmonics; ++i) {
    const auto value = ReadValue(reader, rule);
    if (!value) return NefReadResult::CutShort;
    record.values.push_back(*value);
  }
  return NefReadResult::RecordRead;
}

}  // namespace tellix
