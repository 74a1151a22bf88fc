// Writes the fuzz targets' seed corpora with the suite's own writers, from
// the first records of the sample chain code file:
//   make_fuzz_corpus SAMPLE.chc CORPUS_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <QImage>

#include "bitmaps/bitmap_conversion.h"
#include "contours/drawlen.h"
#include "converter/object_normalization.h"
#include "formats/chain_record.h"
#include "formats/chain_step.h"
#include "formats/files/private_folder.h"
#include "formats/nef_file.h"
#include "formats/score_kind.h"
#include "formats/textio/csv.h"
#include "formats/textio/line_end.h"
#include "formats/textio/number_format.h"
#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "pca/pca_request.h"
#include "pca/tavoro.h"
#include "scores/scorvel.h"
#include "tracing/image_extensions.h"

namespace {

using namespace tellix;
namespace fs = std::filesystem;

// The sample needs at least this many readable records, or main ends with 1. The empty chain seed
// also uses the second of them.
constexpr int kRecords = 3;
// Shared by the nef header, the coefficient table and the PCA request, which all describe the same
// file and so must agree.
constexpr int kHarmonics = 3;

// A file that cannot be opened gives an empty string. Binary mode keeps CR LF and NUL bytes as
// they are on disk.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the target's folder when it is not there yet and replaces a seed of the same name, so a
// second run into the same corpus folder rewrites its seeds.
void Put(const fs::path& folder, const std::string& target, const std::string& name,
         const std::string& bytes) {
  fs::create_directories(folder / target);
  std::ofstream(folder / target / name, std::ios::binary) << bytes;
}

std::string Chains(const std::vector<ChainRecord>& records) {
  std::ostringstream out;
  for (const auto& record : records) AppendChainRecord(out, record);
  return out.str();
}

// A record is written only when its conversion is Done, so the text can hold fewer records than
// were given. One table serves all records, which is why each is written before the next is
// converted.
std::string Nef(const std::vector<ChainRecord>& records, NormMethod method) {
  std::ostringstream out;
  WriteNefHeader(out, method == NormMethod::FirstHarmonic, kHarmonics);
  HarmonicTable table(kHarmonics);
  for (const auto& record : records)
    if (ConvertObject(record.codes, method, false, table) == NormalizeStatus::Done)
      WriteNefRecord(out, record.name, table);
  return out.str();
}

// The grey level keeps only its low 8 bits. On 5 x 4 pixels x + y reaches 7, so step 20 climbs to
// 140, while step 41 reaches 287, which wraps to 31.
GrayImage Ramp(int width, int height, int step) {
  GrayImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.at(x, y) = static_cast<std::uint8_t>(step * (x + y));
  return image;
}

std::string Channel(const GrayImage& image) {
  std::ostringstream out;
  WriteChannel(out, image);
  return out.str();
}

std::string Bitmap(const std::vector<std::string>& channels) {
  std::vector<std::istringstream> streams;
  // All streams are in place before any address is taken below: a growing vector moves its
  // elements and would leave the pointers dangling.
  for (const auto& channel : channels) streams.emplace_back(channel);
  std::vector<std::istream*> inputs;
  for (auto& stream : streams) inputs.push_back(&stream);
  std::ostringstream out;
  ChannelsToBitmap(inputs, true, out);
  return out.str();
}

// The image file of `picture` in Qt's writer of `format`, with a
// resolution of 300 pixels per inch.
std::string ImageFile(QImage picture, const fs::path& folder, const char* format) {
  // 300 pixels per inch / 0.0254 metres per inch = 11811.02, rounded to the whole number Qt takes.
  constexpr int kPerMetre = 11811;
  picture.setDotsPerMeterX(kPerMetre);
  picture.setDotsPerMeterY(kPerMetre);
  const fs::path path = folder / (std::string("picture.") + format);
  // An empty string tells main that Qt could not write this format.
  if (!picture.save(QString::fromStdString(path.string()), format)) return {};
  return ReadAll(path);
}

// The byte that picks an image target's extension among the traced ones.
char ExtensionChoice(std::string_view extension) {
  // The index is the byte itself. The target takes its other settings from the byte divided by 6
  // and more, so an index below 6 leaves them all at zero. An extension not in the list would give
  // the list's size.
  return static_cast<char>(std::find(kImageExtensions.begin(), kImageExtensions.end(), extension) -
                           kImageExtensions.begin());
}

// A specimen table of one factor, as the table's writer writes one.
std::string SpecimenTable(const std::string& factor,
                          const std::vector<std::pair<std::string, std::string>>& rows) {
  std::ostringstream out;
  CsvRow().Label("name").Label(factor).WriteTo(out);
  for (const auto& [name, value] : rows) CsvRow().Text(name).Text(value).WriteTo(out);
  return out.str();
}

// The corners a chain walks through, from (0, 0).
std::vector<std::pair<long, long>> Corners(const std::vector<std::int16_t>& codes) {
  std::vector<std::pair<long, long>> corners{{0, 0}};
  // The last code is left out because in a closed chain it leads back to (0, 0), which is already
  // the first corner: 4 codes give 4 corners. Comparing i + 1 with the size also keeps an empty
  // chain from wrapping below zero.
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    const ChainStepVector step = ChainStep(codes[i]);
    corners.push_back({corners.back().first + step.dx, corners.back().second + step.dy});
  }
  return corners;
}

// The corners run in order around the outline, without repeating the first one at the end.
struct NamedOutline {
  std::string name;
  std::vector<std::pair<long, long>> corners;
};

// The name is repeated on each corner's row, as nothing else in the table says which outline a row
// belongs to.
std::string OutlinesCsv(const std::vector<NamedOutline>& outlines) {
  std::ostringstream out;
  CsvRow().Label("name").Label("x").Label("y").WriteTo(out);
  for (const auto& [name, corners] : outlines)
    for (const auto& [x, y] : corners) CsvRow().Text(name).Count(x).Count(y).WriteTo(out);
  return out.str();
}

// POINTS must equal the number of coordinate lines after it. The name and scale come after the
// points.
std::string OutlinesTps(const std::vector<NamedOutline>& outlines) {
  std::string text;
  for (const auto& [name, corners] : outlines) {
    text += "LM=0" + std::string(kLineEnd) + "OUTLINES=1" + std::string(kLineEnd);
    text += "POINTS=" + std::to_string(corners.size()) + std::string(kLineEnd);
    for (const auto& [x, y] : corners)
      text += std::to_string(x) + " " + std::to_string(y) + std::string(kLineEnd);
    text += "ID=" + name + std::string(kLineEnd) + "SCALE=" + FormatShortest(0.25) +
            std::string(kLineEnd);
  }
  return text;
}

// Rows are numbered from 1 and y changes sign: the hexagon's third corner (6, 3) becomes 3, 6, -3.
// The outline's name is not written.
std::string OutlineXy(const NamedOutline& outline) {
  std::string text = " \tX\tY" + std::string(kLineEnd);
  int row = 1;
  for (const auto& [x, y] : outline.corners)
    text += std::to_string(row++) + "\t" + std::to_string(x) + "\t" + std::to_string(-y) +
            std::string(kLineEnd);
  return text;
}

}  // namespace

// Returns 2 for a wrong argument count and 1 when a step fails; seeds put before the failure stay
// in the folder. The analysis steps build on each other's files, so their order matters: the nef
// file and request, then Tavoro's result, then Drawlen and Scorvel, which read that result.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_corpus SAMPLE.chc CORPUS_FOLDER\n");
    return 2;
  }
  const fs::path corpus = argv[2];
  std::ifstream sample(argv[1], std::ios::binary);
  TextReader reader(sample);
  std::vector<ChainRecord> records(kRecords);
  for (auto& record : records)
    if (ReadChainRecord(reader, record) != ChainReadResult::RecordRead) return 1;

  const std::string chains = Chains(records);
  // The emptied record comes before a good one, so the seed also takes the target's loop on past
  // EmptyChain.
  ChainRecord empty = records[0];
  empty.codes.clear();
  Put(corpus, "chain_record", "sample.chc", chains);
  Put(corpus, "chain_record", "empty_chain.chc", Chains({empty, records[1]}));
  Put(corpus, "viewer_records", "sample.chc", chains);

  const std::string first = Nef(records, NormMethod::FirstHarmonic);
  const std::string radius = Nef(records, NormMethod::LongestRadius);
  Put(corpus, "nef_file", "first_harmonic.nef", first);
  Put(corpus, "nef_file", "longest_radius.nef", radius);
  Put(corpus, "viewer_records", "first_harmonic.nef", first);

  PrivateFolder work("tellix_corpus_");
  const fs::path nef = work.path() / "in.nef", result = work.path() / "in.pcr";
  // The unnamed stream closes at the end of this statement, so the file is complete before Tavoro
  // opens it by path. The request file below relies on the same.
  std::ofstream(nef, std::ios::binary) << first;
  PcaRequest request{nef.string(), result.string(), 2, kHarmonics, kHarmonics, false, {}};
  request.flags =
      RequestedFlags({true, true, true, false}, {true, true, true, true}, kHarmonics, kHarmonics);
  std::ostringstream requestText;
  WritePcaRequest(requestText, request);
  Put(corpus, "pca_request", "covariance.tmp", requestText.str());
  const fs::path requestPath = work.path() / "~in.tmp";
  std::ofstream(requestPath, std::ios::binary) << requestText.str();
  if (Tavoro(requestPath.c_str()) != 0) return 1;
  const std::string pcr = ReadAll(result);
  Put(corpus, "principal_axes", "covariance.pcr", pcr);
  // The NUL is built as a string of length 1, since a "\0" literal would convert to an empty
  // string and add no separator.
  Put(corpus, "score_contour_files", "covariance.pcr+nef", pcr + std::string(1, '\0') + first);
  Put(corpus, "result_display", "covariance.pcr", pcr);
  const fs::path pcc = work.path() / "in.pcc";
  if (Drawlen(result.c_str(), pcc.c_str(), 2) != 0) return 1;
  Put(corpus, "pcc_reader", "two_components.pcc", ReadAll(pcc));
  const fs::path scores = work.path() / "in.pcs";
  if (Scorvel(2, nef.c_str(), result.c_str(), scores.c_str()) != 0) return 1;
  Put(corpus, "score_table", "two_components.pcs", ReadAll(scores));
  Put(corpus, "score_table", "standardised.pcs",
      kStandardisedScoresLine + std::string(kLineEnd) + ReadAll(scores));

  std::string names;
  std::vector<std::pair<std::string, std::string>> species;
  for (const auto& record : records) {
    names += record.name + "\n";
    // Takes the part between the first and second underscore. Without an underscore, npos + 1
    // wraps to 0 and the whole name is kept.
    const std::string kind = record.name.substr(record.name.find('_') + 1);  // "ovate_1"
    species.push_back({record.name, kind.substr(0, kind.find('_'))});
  }
  Put(corpus, "group_pattern", "default_rule", names);
  // The NUL makes the target read the part before it as the expression; the seed above has none
  // and so gets the default rule.
  Put(corpus, "group_pattern", "capture", std::string("^([A-Za-z]+)[0-9_]") + '\0' + names);
  Put(corpus, "specimen_table", "second_column.csv", SpecimenTable("species", species));
  // The values cover quotes with a comma, a leading equals sign, a line end inside a field and an
  // empty field.
  Put(corpus, "specimen_table", "factor_named.csv",
      "site" + std::string(1, '\0') +
          SpecimenTable("site", {{"a \"b\", c", "=1+1"}, {"d", "line\r\nend"}, {"e", ""}}));

  std::vector<NamedOutline> outlines;
  for (const auto& record : records) outlines.push_back({record.name, Corners(record.codes)});
  // Its sides are longer than single chain steps, unlike the outlines above. It must stay last, as
  // outlines.back() picks it below.
  outlines.push_back({"hexagon", {{0, 0}, {4, 0}, {6, 3}, {4, 6}, {0, 6}, {-2, 3}}});
  Put(corpus, "point_outlines", "outlines.csv", std::string(1, '\0') + OutlinesCsv(outlines));
  Put(corpus, "point_outlines", "outlines.tps", std::string(1, '\4') + OutlinesTps(outlines));
  Put(corpus, "point_outlines", "hexagon.txt", std::string(1, '\2') + OutlineXy(outlines.back()));

  // Two objects on a small image, labelled and traced by the imaging library.
  GrayImage objects(12, 8);
  // The first object covers columns 2 to 4 and rows 2 to 5, the second columns 7 to 9 and rows 1
  // to 4. Each has 12 pixels, and columns 5 and 6 keep them apart.
  for (int y = 2; y <= 5; ++y)
    for (int x = 2; x <= 4; ++x) objects.at(x, y) = objects.at(x + 5, y - 1) = 255;
  const std::string base = (work.path() / "~work1").string();
  WriteChannelFile(base + ".r", objects);
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  const fs::path traced = work.path() / "~temp.chc";
  // Both calls share the table, and the chain codes are traced only after Labeling has returned 0.
  if (Labeling(base.c_str(), 0, table, 0, 0) != 0 ||
      GetChainCode(base.c_str(), 0, traced.c_str(), 2, table, 0) != 0)
    return 1;
  Put(corpus, "temp_chains", "two_objects", std::string(1, '\2') + ReadAll(traced));

  // The same objects as image files, traced from each channel.
  QImage picture(objects.width(), objects.height(), QImage::Format_RGB888);
  for (int y = 0; y < objects.height(); ++y)
    for (int x = 0; x < objects.width(); ++x) {
      // An object pixel (255) gives level 0 and the colour (0, 100, 255); the background gives
      // (255, 227, 170). Objects are thus darker than the background in red and green but brighter
      // in blue.
      const int level = 255 - objects.at(x, y);
      picture.setPixel(x, y, qRgb(level, level / 2 + 100, 255 - level / 3));
    }
  const std::string grey = Channel(objects);
  Put(corpus, "image_trace", "objects.bmp", ExtensionChoice(".bmp") + Bitmap({grey, grey, grey}));
  for (const auto& [format, extension] : {std::pair{"PNG", ".png"}, std::pair{"JPEG", ".jpg"},
                                          std::pair{"TIFF", ".tif"}, std::pair{"BMP", ".bmp"}}) {
    const std::string file = ImageFile(picture, work.path(), format);
    if (file.empty()) return 1;
    const std::string name = std::string("objects") + extension;
    // This target reads its whole input as the file, so no choice byte goes in front. For
    // image_trace, adding 144 turns on the resolution scale alone: 144 / 6, / 18, / 36 and / 72
    // leave the other settings at zero. The sum passes 127, but the target reads the byte back as
    // unsigned.
    Put(corpus, "image_resolution", name, file);
    // The scale from the file's resolution.
    Put(corpus, "image_trace", std::string("resolution_") + format,
        static_cast<char>(ExtensionChoice(extension) + 144) + file);
  }

  const std::string gray = Channel(Ramp(5, 4, 20));
  Put(corpus, "channel_file", "ramp.r", gray);
  Put(corpus, "channel_file", "one_pixel.g", Channel(Ramp(1, 1, 1)));
  // The target subtracts 8 from each byte, so 8, 8, 10, 11 mean 0, 0, 2, 3, and bytes below 8 can
  // give negative corners.
  const std::string corners("\x08\x08\x0a\x0b", 4);  // columns 0 ... 2, rows 0 ... 3
  Put(corpus, "bitmap", "grey.bmp", corners + Bitmap({gray}));
  Put(corpus, "bitmap", "colour.bmp",
      corners + Bitmap({gray, Channel(Ramp(5, 4, 7)), Channel(Ramp(5, 4, 41))}));
  // The target also reads the bytes after the corners as a channel file, which this seed reaches
  // with a valid one.
  Put(corpus, "bitmap", "channel.r", corners + gray);

  const std::string nul(1, '\0');
  // NULs stand only between arguments, as one at the end would add an empty argument. The two
  // seeds give an option's value both ways: after an equals sign and as an argument of its own.
  Put(corpus, "arguments", "efa",
      "in.chc" + nul + "-o" + nul + "out.nef" + nul + "--harmonics=30" + nul + "--half-turn");
  Put(corpus, "arguments", "scores",
      "in.nef" + nul + "in.pcr" + nul + "-o" + nul + "out.pcs" + nul + "--components" + nul + "3");
  return 0;
}
