#include "formats/textio/text_reader.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>

#include "formats/textio/char_class.h"
#include "formats/textio/decimal_folder.h"
#include "formats/textio/number_parse.h"

namespace tellix {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

int Lower(int c) {
  return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

}  // namespace

TextReader::TextReader(std::istream& stream, StreamUse use, std::int64_t firstLine)
    : buffer_(stream.rdbuf()),
      block_(use == StreamUse::Exclusive ? std::make_unique<char[]>(kBlockSize) : nullptr),
      firstLine_(firstLine) {
  const auto start = buffer_->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  offset_ = start == std::streampos(-1) ? 0 : static_cast<std::int64_t>(start);
  startOffset_ = offset_;
  next_ = end_ = counted_ = block_.get();
}

TextReader::~TextReader() {
  // The stream stands where the reader stands, not where its block ends.
  if (next_ == end_ || failed_) return;
  try {
    buffer_->pubseekpos(std::streampos(offset_), std::ios_base::in);
  } catch (const std::exception&) {  // nothing more can be read then anyway
  }
}

// A file buffer throws when the file cannot be read; the stream's own
// operators would turn that into badbit, but the reader calls the buffer
// directly, so it turns the failure into the end of the data itself.
int TextReader::Refill() {
  lineEnds_ += std::count(counted_, end_, '\n');
  next_ = end_ = counted_ = block_.get();
  if (failed_) return kEnd;
  try {
    if (!block_) return buffer_->sgetc();
    const std::streamsize read = buffer_->sgetn(block_.get(), kBlockSize);
    end_ = next_ + (read > 0 ? read : 0);
  } catch (const std::exception&) {
    failed_ = true;
  }
  return next_ == end_ ? kEnd : static_cast<unsigned char>(*next_);
}

int TextReader::SharedNext() {
  if (failed_) return kEnd;
  try {
    if (buffer_->sgetc() == '\n') ++lineEnds_;
    return buffer_->snextc();
  } catch (const std::exception&) {
    failed_ = true;
    return kEnd;
  }
}

int TextReader::Take() {
  const int c = Peek();
  if (c != kEnd) Next();
  return c;
}

void TextReader::SkipWhiteSpace() {
  const char* p = next_;
  while (p != end_ && IsWhiteSpace(static_cast<unsigned char>(*p))) ++p;
  offset_ += p - next_;
  next_ = p;
  if (p != end_) return;
  for (int c = Peek(); IsWhiteSpace(c);) c = Next();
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
  next_ = end_ = counted_ = block_.get();  // the block read ahead is no longer the stream's
  lineEnds_ = 0;
  seekedTo_ = offset;
  linesKnown_ = false;
  return true;
}

std::int64_t TextReader::Line() {
  lineEnds_ += std::count(counted_, next_, '\n');
  counted_ = next_;
  if (!linesKnown_ && !failed_) {
    // The line ends between the start and the offset sought, read once more.
    try {
      const auto here = buffer_->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
      buffer_->pubseekpos(std::streampos(startOffset_), std::ios_base::in);
      char chunk[4096];
      for (std::int64_t left = seekedTo_ - startOffset_; left > 0;) {
        const std::streamsize read =
            buffer_->sgetn(chunk, static_cast<std::streamsize>(std::min<std::int64_t>(left, sizeof chunk)));
        if (read <= 0) break;
        lineEnds_ += std::count(chunk, chunk + read, '\n');
        left -= read;
      }
      buffer_->pubseekpos(here, std::ios_base::in);
      linesKnown_ = true;
    } catch (const std::exception&) {
      failed_ = true;
    }
  }
  return lineEnds_ + firstLine_;
}

bool TextReader::ReadToken(std::string& token) {
  token.clear();
  SkipWhiteSpace();
  for (int c = Peek(); c != kEnd && !IsWhiteSpace(c); c = Next())
    if (token.size() < kMaxTokenLength) token.push_back(static_cast<char>(c));
  return !token.empty();
}

namespace {

constexpr std::int64_t kMaxAtol = std::numeric_limits<std::int32_t>::max();

// atol's value of a sign and digits, saturating at the 32-bit range.
std::int32_t AtolValue(bool negative, std::int64_t digitsValue) {
  if (negative) return static_cast<std::int32_t>(-digitsValue);
  return static_cast<std::int32_t>(std::min(digitsValue, kMaxAtol));
}

}  // namespace

bool TextReader::ReadAtolTokenInBlock(std::int32_t& value) {
  const char* p = next_;
  const bool negative = p != end_ && *p == '-';
  if (p != end_ && (*p == '+' || *p == '-')) ++p;
  std::int64_t digits = 0;
  for (; p != end_ && IsDigit(static_cast<unsigned char>(*p)); ++p)
    digits = std::min(digits * 10 + (*p - '0'), kMaxAtol + 1);
  while (p != end_ && !IsWhiteSpace(static_cast<unsigned char>(*p))) ++p;
  if (p == end_) return false;  // the token may go on in the next block
  value = AtolValue(negative, digits);
  offset_ += p - next_;
  next_ = p;
  return true;
}

std::optional<std::int32_t> TextReader::ReadAtolToken() {
  constexpr std::int64_t kMax = kMaxAtol;
  SkipWhiteSpace();
  if (std::int32_t value; ReadAtolTokenInBlock(value)) return value;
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
  return AtolValue(negative, value);
}

void TextReader::ReadDigitTokens(std::vector<std::int16_t>& values, std::size_t limit) {
  const char* p = next_;
  // A token is taken with the white space after it in the block.
  while (values.size() < limit && end_ - p >= 3 && IsWhiteSpace(static_cast<unsigned char>(p[0])) &&
         p[1] >= '0' && p[1] <= '7' && IsWhiteSpace(static_cast<unsigned char>(p[2]))) {
    values.push_back(static_cast<std::int16_t>(p[1] - '0'));
    p += 2;
  }
  offset_ += p - next_;
  next_ = p;
}

bool TextReader::ReadLine(std::string& line, std::size_t keep) {
  line.clear();
  cutLine_.reset();
  int c = Take();
  if (c == kEnd) return false;
  // The CR of a CR LF end is no part of the line, so a line of `keep`
  // characters ended by CR LF is whole.
  std::size_t skipped = 0;
  int lastSkipped = kEnd;
  for (; c != kEnd && c != '\n'; c = Take()) {
    if (line.size() < keep) {
      line.push_back(static_cast<char>(c));
    } else {
      ++skipped;
      lastSkipped = c;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (skipped > 1 || (skipped == 1 && lastSkipped != '\r')) {
    cutLine_ = Line() - (c == '\n' ? 1 : 0);
    keptOfCutLine_ = keep;
  }
  return true;
}

Status TextReader::LineKept() const {
  if (!cutLine_) return Status();
  return Status::Expected(*cutLine_,
                          "a line of at most " + std::to_string(keptOfCutLine_) + " characters");
}

bool TextReader::ScanDecimalInBlock(double& value) {
  const char* p = next_;
  auto digits = [&] {
    const char* start = p;
    while (p != end_ && IsDigit(static_cast<unsigned char>(*p))) ++p;
    return p - start;
  };
  if (p != end_ && (*p == '+' || *p == '-')) ++p;
  auto count = digits();
  if (p != end_ && *p == '.') {
    ++p;
    count += digits();
  }
  if (count == 0) return false;
  if (p != end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end_ && (*p == '+' || *p == '-')) ++p;
    if (digits() == 0) return false;
  }
  if (p == end_) return false;  // the number may go on in the next block
  const char* begin = next_ + (*next_ == '+');
  const auto [stop, error] = std::from_chars(begin, p, value);
  if (error != std::errc() || stop != p) return false;
  offset_ += p - next_;
  next_ = p;
  return true;
}

std::optional<double> TextReader::ScanDouble() {
  SkipWhiteSpace();
  if (double value; ScanDecimalInBlock(value)) return value;
  // The text taken, in place while it is short (as every number in the
  // suite's files is), else folded into bounded room, so that a damaged
  // file of one endless number costs no memory.
  char shortText[64];
  std::size_t size = 0;
  DecimalFolder folder;
  auto add = [&](int c) {
    if (size < sizeof shortText) {
      shortText[size++] = static_cast<char>(c);
      return;
    }
    if (size++ == sizeof shortText)
      for (const char taken : shortText) folder.Add(taken);
    folder.Add(static_cast<char>(c));
  };
  auto takeIf = [&](auto accept) {
    const int c = Peek();
    if (c == kEnd || !accept(c)) return false;
    add(c);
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
  std::string folded;
  auto text = [&] {
    if (size <= sizeof shortText) return std::string_view(shortText, size);
    folded = folder.Text();
    return std::string_view(folded);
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
    const std::string_view number = text();
    const char* begin = number.data() + (number.front() == '+');
    const char* end = number.data() + number.size();
    double value;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc() && stop == end) return value;
  }
  return ParseStrtod(std::string(text()));
}

}  // namespace tellix
