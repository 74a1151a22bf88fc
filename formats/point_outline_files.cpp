/*
 * Reads polygon outlines from .csv rows, .tps specimens and .txt point lists into named lists of
 * points. ReadOutlineFile chooses the reader by extension and adds the path to errors and places,
 * which the stream readers know only by line. The .tps and .txt readers draw on Lines, whose Next
 * returns false at the data's end and on a failure alike, so they ask Stopped before they accept
 * the end. Numbers in all three formats pass through Coordinate. An error ends the read, and no
 * partial list is returned.
 */
#include "formats/point_outline_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>

#include "formats/textio/char_class.h"
#include "formats/textio/csv_reader.h"
#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"
#include "formats/textio/text_reader.h"

namespace tellix {
namespace {

std::string LineText(std::int64_t line) {
  return "line " + std::to_string(line);
}

Status Damage(std::int64_t line, const std::string& what) {
  return Status(StatusCode::Damaged, LineText(line) + ": " + what);
}

// The result is a view into `text` and must not outlive it; text that is all white space gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// A finite number that is the whole text (blanks around it allowed).
std::optional<double> Coordinate(std::string_view text) {
  const std::string number(Trimmed(text));
  std::size_t used = 0;
  const double value = ParseStrtod(number, &used);
  // `used` tells how far the conversion got: "12abc" stops after 2 of 5 characters and is refused
  // instead of passing as 12. Empty text needs its own test, since there both sizes are 0.
  if (number.empty() || used != number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The fields of a line split at tabs, commas and blanks.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = line.find_first_of("\t, ", at);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    // Separators in a row give no empty field: in "1, 2" the search from the blank stops at once
    // and nothing is pushed. A decimal comma separates as well, so "1,5" is two fields. The views
    // point into `line` and are valid only while it is unchanged.
    if (stop > at) fields.push_back(line.substr(at, stop - at));
    at = stop + 1;
  }
  return fields;
}

Status Unreadable() {
  return Status(StatusCode::CannotRead, kUnreadableFileText);
}

// The lines of a stream, numbered from 1, each without its line end. A line
// the reader cut ends them as the data's end does, and is refused rather
// than read cut (a coordinate short of its digits).
class Lines {
 public:
  explicit Lines(std::istream& stream) : reader_(stream) {}
  bool Next(std::string& line) {
    // The first test keeps a cut line final: no later line is read, so the failed status is still
    // there for Stopped to report.
    if (!reader_.LineKept().ok() || !reader_.ReadLine(line)) return false;
    ++number_;
    return reader_.LineKept().ok();
  }
  std::int64_t number() const { return number_; }
  // Why the lines ended before the data did: the stream failed or a line
  // was cut. Ok at the data's end.
  Status Stopped() const {
    if (reader_.failed()) return Unreadable();
    return reader_.LineKept();
  }

 private:
  TextReader reader_;
  std::int64_t number_ = 0;
};

// One tpsDig specimen as its lines give it.
struct TpsSpecimen {
  // The line of its LM=, which becomes the outline's place when the landmarks serve as the
  // outline.
  std::int64_t line = 0;
  std::string id, image;
  // Applied in Close and not while points are read, because SCALE= may follow them.
  double scale = 1;
  std::vector<PolygonPoint> landmarks;
  std::vector<PolygonOutline> outlines;
};

// "KEY=VALUE" with the key in upper case; empty for any other line.
std::optional<std::pair<std::string, std::string>> TpsKey(std::string_view line) {
  // The first "=" divides the line, so a value may hold further ones: "IMAGE=a=b.jpg" gives
  // "a=b.jpg".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string key(Trimmed(line.substr(0, equals)));
  // Only letters make a key: "lm = 12" gives LM and "12", while "X1=3" is no key line.
  if (key.empty() ||
      !std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c); }))
    return std::nullopt;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return std::make_pair(key, std::string(Trimmed(line.substr(equals + 1))));
}

// Builds one specimen at a time: LM= opens it, the lines after it fill it, and the next LM= or the
// end of the data closes it, which moves its outlines to the result. Read moves that result out,
// so an object serves for one read.
class TpsReader {
 public:
  explicit TpsReader(std::istream& stream) : lines_(stream) {}

  Result<PolygonOutlines> Read() {
    std::string line;
    while (lines_.Next(line)) {
      // Blank lines are allowed only here, between key lines; among the points of a count they are
      // refused as no point.
      if (Trimmed(line).empty()) continue;
      const auto key = TpsKey(line);
      if (!key) return Damage(lines_.number(), "expected a line KEY=VALUE, found \"" + line + "\"");
      if (Status taken = Take(key->first, key->second); !taken.ok()) return taken;
    }
    if (Status stopped = lines_.Stopped(); !stopped.ok()) return stopped;
    // No LM= follows the last specimen, so it has to be closed here or it would be lost.
    if (specimen_) Close();
    return std::move(outlines_);
  }

 private:
  Status Take(const std::string& key, const std::string& value) {
    if (key == "LM") {
      if (specimen_) Close();
      specimen_.emplace();
      specimen_->line = lines_.number();
      return Points(value, specimen_->landmarks);
    }
    if (!specimen_) return Damage(lines_.number(), "expected LM= before " + key + "=");
    if (key == "OUTLINES" || key == "CURVES") {
      const auto count = Count(value);
      if (!count) return count.status();
      for (long long i = 0; i < *count; ++i) {
        std::string line;
        if (!lines_.Next(line)) {
          // A plain end is damage at this place, as more curves were announced; a failed stream or
          // a cut line keeps its own error.
          Status stopped = lines_.Stopped();
          return stopped.ok() ? Damage(lines_.number(), "the file ends before POINTS=") : stopped;
        }
        const auto points = TpsKey(line);
        if (!points || points->first != "POINTS")
          return Damage(lines_.number(), "expected POINTS=, found \"" + line + "\"");
        PolygonOutline outline{{}, {}, LineText(lines_.number())};
        if (Status read = Points(points->second, outline.points); !read.ok()) return read;
        // The points of CURVES= must be read to reach the next key line, but they are then
        // dropped.
        if (key == "OUTLINES") specimen_->outlines.push_back(std::move(outline));
      }
      return Status();
    }
    // A repeated key replaces the earlier value, and a key not handled here is passed over without
    // an error.
    if (key == "ID") specimen_->id = value;
    if (key == "IMAGE") specimen_->image = value;
    if (key == "SCALE") {
      const auto scale = Coordinate(value);
      // A scale of 0 would draw all points together at the origin, and a negative one would turn
      // the outline about it.
      if (!scale || !(*scale > 0))
        return Damage(lines_.number(), "SCALE= must be a positive number, not \"" + value + "\"");
      specimen_->scale = *scale;
    }
    return Status();
  }

  Result<long long> Count(const std::string& value) {
    const auto count = Coordinate(value);
    // Since the text is read as a number, "12.0" and "1e2" are counts, while "2.5" and "-1" are
    // not. The upper bound keeps the cast within long long, and up to there a double holds whole
    // numbers exactly.
    if (!count || *count < 0 || *count != std::floor(*count) || *count > 1e15)
      return Damage(lines_.number(), "expected a count, not \"" + value + "\"");
    return static_cast<long long>(*count);
  }

  // The `count` points after a line "KEY=count".
  Status Points(const std::string& value, std::vector<PolygonPoint>& points) {
    const auto count = Count(value);
    if (!count) return count.status();
    std::string line;
    // No space is reserved from the count, which the file may set as high as 1e15; memory grows
    // only with the points really read.
    for (long long i = 0; i < *count; ++i) {
      if (!lines_.Next(line)) {
        Status stopped = lines_.Stopped();
        return stopped.ok() ? Damage(lines_.number(), "the file ends before the " +
                                                          std::to_string(*count) + " points")
                            : stopped;
      }
      const auto fields = Fields(line);
      // The size is tested before a field is indexed; a line with one or three fields leaves both
      // values empty and is refused below.
      const auto x = fields.size() == 2 ? Coordinate(fields[0]) : std::nullopt;
      const auto y = fields.size() == 2 ? Coordinate(fields[1]) : std::nullopt;
      if (!x || !y)
        return Damage(lines_.number(), "expected a point (two numbers), found \"" + line + "\"");
      points.push_back({*x, *y});
    }
    return Status();
  }

  // The specimen's outlines, else its landmarks, named and scaled.
  void Close() {
    TpsSpecimen& s = *specimen_;
    // Counts named specimens too, so a third specimen without ID= and IMAGE= is "specimen_3" even
    // when the first two had names.
    ++count_;
    std::string name = s.id;
    // The image name loses its folder and extension: "scans/leaf_07.jpg" gives "leaf_07".
    if (name.empty()) name = std::filesystem::path(s.image).stem().string();
    if (name.empty()) name = "specimen_" + std::to_string(count_);
    // The landmarks are used only when no OUTLINES= gave a shape, so a specimen yields at least
    // one outline, even if it has no points.
    if (s.outlines.empty()) s.outlines.push_back({{}, std::move(s.landmarks), LineText(s.line)});
    for (std::size_t k = 0; k < s.outlines.size(); ++k) {
      PolygonOutline& outline = s.outlines[k];
      // A single outline keeps the plain name; two outlines of "leaf" become "leaf_1" and
      // "leaf_2".
      outline.name = s.outlines.size() == 1 ? name : name + "_" + std::to_string(k + 1);
      for (PolygonPoint& p : outline.points) p = {p.x * s.scale, p.y * s.scale};
      outlines_.push_back(std::move(outline));
    }
    specimen_.reset();
  }

  Lines lines_;
  std::optional<TpsSpecimen> specimen_;
  long long count_ = 0;
  PolygonOutlines outlines_;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

Result<PolygonOutlines> ReadCsvOutlines(std::istream& stream) {
  const auto records = ReadCsvRecords(stream);
  if (!records) return records.status();
  PolygonOutlines outlines;
  std::vector<std::string> done;  // the names whose rows have ended
  for (std::size_t i = 0; i < records->size(); ++i) {
    const CsvRecord& record = (*records)[i];
    if (record.fields.size() != 3)
      return Damage(record.line, "expected 3 fields, name, x and y; found " +
                                     std::to_string(record.fields.size()));
    const auto x = Coordinate(record.fields[1]), y = Coordinate(record.fields[2]);
    if (!x || !y) {
      // This is reached only when x or y is no number. A first row "Name,X,Y" is skipped, but
      // "name,1,2" is a point of an outline called "name".
      const bool header = i == 0 && Lower(record.fields[0]) == "name";
      if (header) continue;
      return Damage(record.line, "expected x and y as numbers, found \"" + record.fields[1] +
                                     "\" and \"" + record.fields[2] + "\"");
    }
    const std::string& name = record.fields[0];
    if (name.empty()) return Damage(record.line, "the name is empty");
    // A change of name starts a new outline. With rows named a, b, a the second puts "a" into
    // `done`, so the third is refused instead of making a second outline of that name.
    if (outlines.empty() || outlines.back().name != name) {
      if (std::find(done.begin(), done.end(), name) != done.end())
        return Damage(record.line, "the points of " + name +
                                       " began earlier; an outline's rows must follow one another");
      if (!outlines.empty()) done.push_back(outlines.back().name);
      outlines.push_back({name, {}, LineText(record.line)});
    }
    outlines.back().points.push_back({*x, *y});
  }
  return outlines;
}

Result<PolygonOutlines> ReadTpsOutlines(std::istream& stream) {
  return TpsReader(stream).Read();
}

Result<PolygonOutline> ReadXyOutline(std::istream& stream, const std::string& name) {
  Lines lines(stream);
  PolygonOutline outline{name, {}, LineText(1)};
  std::string line;
  while (lines.Next(line)) {
    const auto fields = Fields(line);
    if (fields.empty()) continue;
    std::vector<double> numbers;
    for (const std::string_view field : fields)
      if (const auto value = Coordinate(field)) numbers.push_back(*value);
    // A field that is no number leaves `numbers` shorter than `fields`, so "5 x 7" is not taken
    // for the point 5, 7.
    const bool point =
        numbers.size() == fields.size() && (numbers.size() == 2 || numbers.size() == 3);
    if (!point) {
      if (lines.number() == 1) continue;  // a header: "X Y"
      return Damage(lines.number(), "expected a point, x and y, found \"" + line + "\"");
    }
    // The last two numbers count, so a leading third one is ignored: "1 10 20" is stored as (10,
    // -20). The change of sign turns a y axis that points down into one that points up.
    const double x = numbers[numbers.size() - 2], row = numbers.back();
    outline.points.push_back({x, -row});
  }
  if (Status stopped = lines.Stopped(); !stopped.ok()) return stopped;
  return outline;
}

// Goes by the extension alone, in upper or lower case; the file is not opened.
bool IsOutlineFile(const std::filesystem::path& path) {
  const std::string extension = Lower(path.extension().string());
  return extension == ".csv" || extension == ".tps" || extension == ".txt";
}

Result<PolygonOutlines> ReadOutlineFile(const std::filesystem::path& path) {
  const std::string extension = Lower(path.extension().string());
  if (!IsOutlineFile(path))
    return Status(StatusCode::Refused, "outlines are read from .csv, .tps or .txt files")
        .InFile(path);
  // Binary mode passes line ends on unchanged, so the readers see the same bytes on every
  // platform.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(path);
  Result<PolygonOutlines> outlines = PolygonOutlines();
  if (extension == ".txt") {
    auto outline = ReadXyOutline(stream, path.stem().string());
    if (outline)
      outlines = PolygonOutlines{std::move(*outline)};
    else
      outlines = outline.status();
  } else {
    // IsOutlineFile has left only .csv and .tps for this branch. An extension added there needs
    // its own case here, or it would be read as .tps.
    outlines = extension == ".csv" ? ReadCsvOutlines(stream) : ReadTpsOutlines(stream);
  }
  if (!outlines) return outlines.status().InFile(path);
  for (PolygonOutline& outline : *outlines) outline.place = path.string() + ": " + outline.place;
  return outlines;
}

}  // namespace tellix
