// Writes the fuzz targets' seed corpora with the suite's own writers, from
// the first records of the sample chain code file:
//   make_fuzz_corpus SAMPLE.chc CORPUS_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "bitmaps/bitmap_conversion.h"
#include "contours/drawlen.h"
#include "converter/object_normalization.h"
#include "formats/chain_record.h"
#include "formats/files/private_folder.h"
#include "formats/nef_file.h"
#include "imaging/channel_file.h"
#include "imaging/pixolen.h"
#include "pca/pca_request.h"
#include "pca/tavoro.h"
#include "scores/scorvel.h"

namespace {

using namespace tellix;
namespace fs = std::filesystem;

// main needs this many readable records at the start of the sample; with fewer it returns 1 before
// any seed is written.
constexpr int kRecords = 3;
constexpr int kHarmonics = 3;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes one seed to folder/target/name, making the folders as needed and replacing a file of that
// name.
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

// An object that ConvertObject does not report as Done is left out, so the file may hold fewer
// records than were passed in.
std::string Nef(const std::vector<ChainRecord>& records, NormMethod method) {
  std::ostringstream out;
  WriteNefHeader(out, method == NormMethod::FirstHarmonic, kHarmonics);
  HarmonicTable table(kHarmonics);
  for (const auto& record : records)
    if (ConvertObject(record.codes, method, false, table) == NormalizeStatus::Done)
      WriteNefRecord(out, record.name, table);
  return out.str();
}

// Values wrap at 256: with step 41 the last pixel of a 5 by 4 image is 41 * 7 = 287, stored as 31.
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
  for (const auto& channel : channels) streams.emplace_back(channel);
  // The pointers are taken only once streams has its full size, because emplace_back may move the
  // elements and leave earlier pointers dangling.
  std::vector<std::istream*> inputs;
  for (auto& stream : streams) inputs.push_back(&stream);
  std::ostringstream out;
  ChannelsToBitmap(inputs, true, out);
  return out.str();
}

}  // namespace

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
  // The record without codes goes in front of a normal one, so the seed also covers reading on
  // after an empty chain.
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
  // The temporary stream closes at the end of the statement, so the file is complete when Tavoro
  // needs it.
  std::ofstream(nef, std::ios::binary) << first;
  PcaRequest request{nef.string(), result.string(), 2, kHarmonics, kHarmonics, false, {}};
  request.flags =
      RequestedFlags({true, true, true, false}, {true, true, true, true}, kHarmonics, kHarmonics);
  std::ostringstream requestText;
  WritePcaRequest(requestText, request);
  Put(corpus, "pca_request", "covariance.tmp", requestText.str());
  const fs::path requestPath = work.path() / "~in.tmp";
  std::ofstream(requestPath, std::ios::binary) << requestText.str();
  // The request names the NEF file and the result path, so both files must be written before this
  // call, and the seeds made from the result must come after it.
  if (Tavoro(requestPath.c_str()) != 0) return 1;
  const std::string pcr = ReadAll(result);
  Put(corpus, "principal_axes", "covariance.pcr", pcr);
  Put(corpus, "score_contour_files", "covariance.pcr+nef", pcr + std::string(1, '\0') + first);
  Put(corpus, "result_display", "covariance.pcr", pcr);
  const fs::path pcc = work.path() / "in.pcc";
  if (Drawlen(result.c_str(), pcc.c_str(), 2) != 0) return 1;
  Put(corpus, "pcc_reader", "two_components.pcc", ReadAll(pcc));

  // Two objects on a small image, labelled and traced by the imaging library.
  GrayImage objects(12, 8);
  // The first object covers columns 2 to 4 and rows 2 to 5, the second columns 7 to 9 and rows 1
  // to 4. Columns 5 and 6 stay unpainted and keep the two apart.
  for (int y = 2; y <= 5; ++y)
    for (int x = 2; x <= 4; ++x) objects.at(x, y) = objects.at(x + 5, y - 1) = 255;
  const std::string base = (work.path() / "~work1").string();
  WriteChannelFile(base + ".r", objects);
  ObjectRecord table[PIXOLEN_OBJECT_TABLE_SIZE];
  const fs::path traced = work.path() / "~temp.chc";
  // Labeling must run first, since GetChainCode is given the same base name and table; || keeps
  // that order and skips the tracing if the labeling fails.
  if (Labeling(base.c_str(), 0, table, 0, 0) != 0 ||
      GetChainCode(base.c_str(), 0, traced.c_str(), 2, table, 0) != 0)
    return 1;
  // The target takes the first byte as the number of objects, so it has to match the two drawn
  // above.
  Put(corpus, "temp_chains", "two_objects", std::string(1, '\2') + ReadAll(traced));

  const std::string gray = Channel(Ramp(5, 4, 20));
  Put(corpus, "channel_file", "ramp.r", gray);
  Put(corpus, "channel_file", "one_pixel.g", Channel(Ramp(1, 1, 1)));
  // The target subtracts 8 from each byte, which gives 0, 0, 2 and 3, a rectangle inside the 5 by
  // 4 images below.
  const std::string corners("\x08\x08\x0a\x0b", 4);  // columns 0 ... 2, rows 0 ... 3
  Put(corpus, "bitmap", "grey.bmp", corners + Bitmap({gray}));
  Put(corpus, "bitmap", "colour.bmp",
      corners + Bitmap({gray, Channel(Ramp(5, 4, 7)), Channel(Ramp(5, 4, 41))}));
  // The bitmap target also reads its input as a channel file, and this seed exercises that path.
  Put(corpus, "bitmap", "channel.r", corners + gray);

  // The count is needed: a string made from the literal "\0" alone would end at that byte and be
  // empty.
  const std::string nul(1, '\0');
  Put(corpus, "arguments", "efa",
      "in.chc" + nul + "-o" + nul + "out.nef" + nul + "--harmonics=30" + nul + "--half-turn");
  Put(corpus, "arguments", "scores",
      "in.nef" + nul + "in.pcr" + nul + "-o" + nul + "out.pcs" + nul + "--components" + nul + "3");
  return 0;
}
