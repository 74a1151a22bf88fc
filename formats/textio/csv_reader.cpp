/*
 * Parses with one character of look-ahead: ReadRecords loops over records and fields, ReadField
 * picks the quoted or plain form, and each field ends before a delimiter that the caller then
 * takes. The helpers share one CsvSource, which holds the position, the line number and whether
 * reading failed. Damage returns at once through every level, so no partial table comes out.
 */
#include "formats/textio/csv_reader.h"

#include <fstream>
#include <ios>
#include <streambuf>

#include "formats/textio/csv.h"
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
      // With the buffer dropped, every later Peek gives kEnd, so the parsing loops end, and
      // failed_ tells this from a true end.
      failed_ = true;
      buffer_ = nullptr;
      return kEnd;
    }
  }
  void Take() {
    if (Peek() == '\n') ++line_;
    if (buffer_) buffer_->sbumpc();
  }
  std::int64_t line() const { return line_; }
  bool failed() const { return failed_; }

 private:
  std::streambuf* buffer_;
  std::int64_t line_ = 1;
  bool failed_ = false;
};

Status Damage(std::int64_t line, const std::string& what) {
  return Status(StatusCode::Damaged, "line " + std::to_string(line) + ": " + what);
}

Status AddChar(std::string& field, int c, std::int64_t line) {
  if (field.size() == kMaxCsvFieldLength)
    return Damage(line, "a field is longer than " + std::to_string(kMaxCsvFieldLength) + " bytes");
  field += static_cast<char>(c);
  return Status();
}

// A quoted field from after its opening quote to after its closing one.
Status ReadQuoted(CsvSource& in, std::string& field) {
  // Kept because the search for a closing quote may run to the end of the input, far from the
  // quote that was left open.
  const std::int64_t opened = in.line();
  for (;;) {
    const int c = in.Peek();
    if (c == kEnd) return Damage(opened, "a quoted field is not closed before the end of the file");
    in.Take();
    if (c == '"') {
      // A second quote right after the first means one quote of data: it is taken here, and c,
      // still a quote, is added below.
      if (in.Peek() != '"') {
        // CsvTextOf's view points into field itself, so it is copied before the assignment.
        field = std::string(CsvTextOf(field));
        return Status();
      }
      in.Take();
    }
    if (Status added = AddChar(field, c, in.line()); !added.ok()) return added;
  }
}

bool EndsField(int c) {
  return c == ',' || c == '\n' || c == '\r' || c == kEnd;
}

// One field, leaving the source at the comma, line end or end after it.
Status ReadField(CsvSource& in, std::string& field) {
  if (in.Peek() == '"') {
    in.Take();
    if (Status quoted = ReadQuoted(in, field); !quoted.ok()) return quoted;
    if (EndsField(in.Peek())) return Status();
    return Damage(in.line(), "text after the closing quote of a field");
  }
  for (int c; !EndsField(c = in.Peek()); in.Take()) {
    if (c == '"')
      return Damage(in.line(), "a double quote inside a field that does not begin with one");
    if (Status added = AddChar(field, c, in.line()); !added.ok()) return added;
  }
  return Status();
}

// Takes a record's line end: LF, CR LF, or a lone CR.
void TakeLineEnd(CsvSource& in) {
  if (in.Peek() == '\r') in.Take();
  if (in.Peek() == '\n') in.Take();
}

Result<CsvRecords> ReadRecords(CsvSource& in) {
  // Peek gives bytes as 0 to 255, while a plain char may be negative, hence the cast.
  for (const char mark : {'\xEF', '\xBB', '\xBF'}) {
    if (in.Peek() != static_cast<unsigned char>(mark)) break;
    in.Take();
  }
  CsvRecords records;
  while (in.Peek() != kEnd) {
    CsvRecord record{in.line(), {}};
    for (;;) {
      if (record.fields.size() == kMaxCsvFields)
        return Damage(record.line,
                      "a record has more than " + std::to_string(kMaxCsvFields) + " fields");
      // A comma always leads to one more field, so "d,e," gives a third, empty one.
      if (Status read = ReadField(in, record.fields.emplace_back()); !read.ok()) return read;
      if (in.Peek() != ',') break;
      in.Take();
    }
    TakeLineEnd(in);
    const bool emptyLine = record.fields.size() == 1 && record.fields[0].empty();
    if (!emptyLine) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

Result<CsvRecords> ReadCsvRecords(std::istream& stream) {
  CsvSource in(stream);
  Result<CsvRecords> records = ReadRecords(in);
  // A failing stream looks like its end to the reader; say what it was.
  if (in.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
  return records;
}

Result<CsvRecords> ReadCsvFile(const std::filesystem::path& path) {
  // Binary mode keeps a CR LF inside quotes as it stands where text mode would change it.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(path);
  Result<CsvRecords> records = ReadCsvRecords(stream);
  if (!records) return records.status().InFile(path);
  return records;
}

}  // namespace tellix
