#include "formats/textio/text_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "formats/textio/char_class.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

int Lower(int c) {
  return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

}  // namespace

TextReader::TextReader(std::istream& stream) : buffer_(stream.rdbuf()) {
  const auto start = buffer_->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  offset_ = start == std::streampos(-1) ? 0 : static_cast<std::int64_t>(start);
}

int TextReader::Peek() {
  return buffer_->sgetc();
}

int TextReader::Take() {
  const int c = buffer_->sbumpc();
  if (c != kEnd) ++offset_;
  return c;
}

int TextReader::Next() {
  ++offset_;  // only called after a Peek that was not the end
  return buffer_->snextc();
}

void TextReader::SkipWhiteSpace() {
  for (int c = Peek(); IsWhiteSpace(c);) c = Next();
}

bool TextReader::Seek(std::int64_t offset) {
  const auto at = buffer_->pubseekpos(std::streampos(offset), std::ios_base::in);
  if (at == std::streampos(-1)) return false;
  offset_ = offset;
  return true;
}

bool TextReader::ReadToken(std::string& token) {
  token.clear();
  SkipWhiteSpace();
  for (int c = Peek(); c != kEnd && !IsWhiteSpace(c); c = Next())
    if (token.size() < kMaxTokenLength) token.push_back(static_cast<char>(c));
  return !token.empty();
}

std::optional<std::int32_t> TextReader::ReadAtolToken() {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  SkipWhiteSpace();
  int c = Peek();
  if (c == kEnd) return std::nullopt;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = Next();
  }
  std::int64_t value = 0;
  for (; IsDigit(c); c = Next()) value = std::min(value * 10 + (c - '0'), kMax + 1);
  while (c != kEnd && !IsWhiteSpace(c)) c = Next();  // atol ignores the rest
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kMax));
}

bool TextReader::ReadLine(std::string& line) {
  line.clear();
  int c = Take();
  if (c == kEnd) return false;
  for (; c != kEnd && c != '\n'; c = Take()) line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::optional<double> TextReader::ScanDouble() {
  SkipWhiteSpace();
  std::string& text = number_;
  text.clear();
  auto takeIf = [&](auto accept) {
    const int c = Peek();
    if (c == kEnd || !accept(c)) return false;
    text.push_back(static_cast<char>(c));
    Next();
    return true;
  };
  auto takeDigits = [&] {
    int count = 0;
    while (takeIf(IsDigit)) ++count;
    return count;
  };
  auto takeWord = [&](const char* word) {
    for (const char* w = word; *w; ++w)
      if (!takeIf([w](int c) { return Lower(c) == *w; })) return false;
    return true;
  };

  takeIf([](int c) { return c == '+' || c == '-'; });
  const int first = Lower(Peek());
  if (first == 'i') {
    if (!takeWord("inf")) return std::nullopt;
    takeWord("inity");
  } else if (first == 'n') {
    if (!takeWord("nan")) return std::nullopt;
  } else {
    int digits = takeDigits();
    if (takeIf([](int c) { return c == '.'; })) digits += takeDigits();
    if (digits == 0) return std::nullopt;
    if (takeIf([](int c) { return c == 'e' || c == 'E'; })) {
      takeIf([](int c) { return c == '+' || c == '-'; });
      if (takeDigits() == 0) return std::nullopt;
    }
    // A decimal number: from_chars rounds as strtod does, without a locale.
    // It takes no "+" and leaves a number beyond the double range to strtod.
    const char* begin = text.data() + (text.front() == '+');
    double value;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  return ParseStrtod(text);
}

}  // namespace tellix
