#include "formats/textio/text_reader.h"

#include <exception>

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

// A file buffer throws when the file cannot be read; the stream's own
// operators would turn that into badbit, but the reader calls the buffer
// directly, so it turns the failure into the end of the data itself.
int TextReader::Peek() {
  if (failed_) return kEnd;
  try {
    return buffer_->sgetc();
  } catch (const std::exception&) {
    failed_ = true;
    return kEnd;
  }
}

int TextReader::Take() {
  if (failed_) return kEnd;
  try {
    const int c = buffer_->sbumpc();
    if (c != kEnd) ++offset_;
    return c;
  } catch (const std::exception&) {
    failed_ = true;
    return kEnd;
  }
}

void TextReader::SkipWhiteSpace() {
  while (IsWhiteSpace(Peek())) Take();
}

bool TextReader::Seek(std::int64_t offset) {
  if (failed_) return false;
  std::streampos at;
  try {
    at = buffer_->pubseekpos(std::streampos(offset), std::ios_base::in);
  } catch (const std::exception&) {
    failed_ = true;
    return false;
  }
  if (at == std::streampos(-1)) return false;
  offset_ = offset;
  return true;
}

bool TextReader::ReadToken(std::string& token) {
  token.clear();
  SkipWhiteSpace();
  for (int c = Peek(); c != kEnd && !IsWhiteSpace(c); c = Peek()) {
    Take();
    if (token.size() < kMaxTokenLength) token.push_back(static_cast<char>(c));
  }
  return !token.empty();
}

bool TextReader::ReadLine(std::string& line) {
  line.clear();
  int c = Take();
  if (c == kEnd) return false;
  for (; c != kEnd && c != '\n'; c = Take())
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::optional<double> TextReader::ScanDouble() {
  SkipWhiteSpace();
  std::string text;
  auto takeIf = [&](auto accept) {
    const int c = Peek();
    if (c == kEnd || !accept(c)) return false;
    text.push_back(static_cast<char>(Take()));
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
  }
  return ParseStrtod(text);
}

}  // namespace tellix
