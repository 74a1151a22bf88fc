#include "formats/textio/csv_reader.h"

#include <fstream>
#include <ios>
#include <streambuf>

#include "formats/textio/read_failure.h"

namespace tellix {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

// The characters of a stream one by one, with the line they stand on.
class CsvSource {
 public:
  explicit CsvSource(std::istream& stream) : buffer_(stream.rdbuf()) {}

  int Peek() {
    if (!buffer_) return kEnd;
    try {
      return buffer_->sgetc();
    } catch (const std::ios_base::failure&) {
      failed_ = true;
      buffer_ = nullptr;
      return kEnd;
    }
  }
  void Take() {
    if (Peek() == '\n') ++line_;
    buffer_->sbumpc();
  }
  std::int64_t line() const { return line_; }
  bool failed() const { return failed_; }

 private:
  std::streambuf* buffer_;
  std::int64_t line_ = 1;
  bool failed_ = false;
};

bool Fail(std::int64_t line, const std::string& what, std::string& error) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

bool AddChar(std::string& field, int c, std::int64_t line, std::string& error) {
  if (field.size() == kMaxCsvFieldLength)
    return Fail(line, "a field is longer than " + std::to_string(kMaxCsvFieldLength) + " bytes",
                error);
  field += static_cast<char>(c);
  return true;
}

// A quoted field from after its opening quote to after its closing one.
bool ReadQuoted(CsvSource& in, std::string& field, std::string& error) {
  const std::int64_t opened = in.line();
  for (;;) {
    const int c = in.Peek();
    if (c == kEnd)
      return in.failed() ? false
                         : Fail(opened, "a quoted field is not closed before the end of the file",
                                error);
    in.Take();
    if (c == '"') {
      if (in.Peek() != '"') return true;
      in.Take();
    }
    if (!AddChar(field, c, in.line(), error)) return false;
  }
}

// One field, leaving the source at the comma, line end or end after it.
bool ReadField(CsvSource& in, std::string& field, std::string& error) {
  if (in.Peek() == '"') {
    in.Take();
    if (!ReadQuoted(in, field, error)) return false;
    const int after = in.Peek();
    if (after == ',' || after == '\n' || after == '\r' || after == kEnd) return true;
    return Fail(in.line(), "text after the closing quote of a field", error);
  }
  for (int c; (c = in.Peek()) != ',' && c != '\n' && c != '\r' && c != kEnd; in.Take()) {
    if (c == '"')
      return Fail(in.line(), "a double quote inside a field that does not begin with one", error);
    if (!AddChar(field, c, in.line(), error)) return false;
  }
  return true;
}

// Takes a row's line end: LF, CR LF, or a lone CR.
void TakeLineEnd(CsvSource& in) {
  if (in.Peek() == '\r') in.Take();
  if (in.Peek() == '\n') in.Take();
}

}  // namespace

std::optional<CsvRows> ReadCsvRows(std::istream& stream, std::string& error) {
  CsvSource in(stream);
  for (const char mark : {'\xEF', '\xBB', '\xBF'}) {
    if (in.Peek() != static_cast<unsigned char>(mark)) break;
    in.Take();
  }
  CsvRows rows;
  while (in.Peek() != kEnd) {
    CsvRow row{in.line(), {}};
    for (;;) {
      if (row.fields.size() == kMaxCsvFields) {
        Fail(row.line, "a row has more than " + std::to_string(kMaxCsvFields) + " fields", error);
        return std::nullopt;
      }
      std::string& field = row.fields.emplace_back();
      if (!ReadField(in, field, error)) {
        if (in.failed()) error = kUnreadableFileText;
        return std::nullopt;
      }
      if (in.Peek() != ',') break;
      in.Take();
    }
    TakeLineEnd(in);
    const bool emptyLine = row.fields.size() == 1 && row.fields[0].empty();
    if (!emptyLine) rows.push_back(std::move(row));
  }
  if (in.failed()) {
    error = kUnreadableFileText;
    return std::nullopt;
  }
  return rows;
}

std::optional<CsvRows> ReadCsvFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    error = path.string() + ": cannot open the file";
    return std::nullopt;
  }
  auto rows = ReadCsvRows(stream, error);
  if (!rows) error = path.string() + ": " + error;
  return rows;
}

}  // namespace tellix
