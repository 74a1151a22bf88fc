/*
 * Tells a file's kind from its first bytes and turns a mismatch into a message for the user.
 * Signatures of binary formats are tested first, then the first line without its line end, and the
 * text left over is split into tokens and judged by their number and ranges. ExpectFileKind takes
 * both halves of its message from kKinds; Unknown has no row there, and a null row is what lets an
 * undecided file pass.
 */
#include "formats/file_kind.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "formats/score_kind.h"

namespace tellix {
namespace {

// Enough for the first line of any of the suite's files.
constexpr std::size_t kHeadBytes = 4096;

std::vector<std::string> Tokens(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// The limit of 9 characters keeps std::stoi from overflowing: 999999999 still fits an int. A lone
// "-", a "+" sign and a decimal point are refused; leading zeros are not.
bool IsWhole(const std::string& token, int low, int high) {
  if (token.empty() || token.size() > 9) return false;
  std::size_t at = token[0] == '-' ? 1 : 0;
  if (at == token.size()) return false;
  for (std::size_t i = at; i < token.size(); ++i)
    if (token[i] < '0' || token[i] > '9') return false;
  const int value = std::stoi(token);
  return value >= low && value <= high;
}

// A chain code record written on one line: a name, four information
// tokens and at least one direction code 0 ... 7 or the terminator.
bool IsChainRecord(const std::vector<std::string>& tokens) {
  // Six is the name, four information tokens and one code, so tokens[5] is the first code. In
  // "leaf_1 137 211 1.25E-02 8715 6 8 -1" the 8 is out of range and the line is no chain record.
  if (tokens.size() < 6) return false;
  for (std::size_t i = 5; i < tokens.size(); ++i)
    if (!IsWhole(tokens[i], -1, 7)) return false;
  return true;
}

struct KindText {
  FileKind kind;
  const char* name;    // as a command expects it
  const char* starts;  // what the file shows, after "it "
};

const KindText kKinds[] = {
    {FileKind::ChainCodes, "a chain code file", "starts with a chain code record"},
    {FileKind::Nef, "a NEF file", "starts with the header of a NEF file"},
    {FileKind::PcaResult, "a PCA result file", "starts as a PCA result file does"},
    {FileKind::Scores, "a score file", "starts with the header of a score table"},
    {FileKind::Contours, "a contour file", "starts with the counts of a contour file"},
    {FileKind::Bmp, "a BMP image", "is a BMP image"},
    {FileKind::Png, "a PNG image", "is a PNG image"},
    {FileKind::Pdf, "a PDF document", "is a PDF document"},
};

const KindText* TextOf(FileKind kind) {
  for (const KindText& text : kKinds)
    if (text.kind == kind) return &text;
  return nullptr;
}

}  // namespace

FileKind SniffFileKind(std::string_view head) {
  if (head.substr(0, 2) == "BM") return FileKind::Bmp;
  if (head.substr(0, 8) == "\x89PNG\r\n\x1a\n") return FileKind::Png;
  if (head.substr(0, 5) == "%PDF-") return FileKind::Pdf;
  // Without a line feed, find gives npos and the whole head counts as the line.
  std::string_view line = head.substr(0, head.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.rfind("[DATA INFORMATION]", 0) == 0) return FileKind::PcaResult;
  if (line.rfind("DATA_NAME\t", 0) == 0 || line == kStandardisedScoresLine) return FileKind::Scores;
  if (line.rfind("#CONST", 0) == 0 || line.rfind("#HARMO", 0) == 0) return FileKind::Nef;
  const std::vector<std::string> tokens = Tokens(line);
  if (tokens.size() == 2 && IsWhole(tokens[0], 1, 99999) && IsWhole(tokens[1], 1, 999))
    return FileKind::Contours;
  if (IsChainRecord(tokens)) return FileKind::ChainCodes;
  return FileKind::Unknown;
}

FileKind SniffFileKind(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cuts the zero padding after a short file. A file that did not open yields a count of 0, thus
  // an empty head and Unknown.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return SniffFileKind(std::string_view(head));
}

const char* FileKindName(FileKind kind) {
  const KindText* text = TextOf(kind);
  return text ? text->name : "a file of the suite";
}

Status ExpectFileKind(const std::filesystem::path& path, FileKind expected) {
  const FileKind found = SniffFileKind(path);
  const KindText* text = TextOf(found);
  // `text` is null just for Unknown, so it can be dereferenced below.
  if (found == expected || !text) return Status();
  return Status(StatusCode::Damaged,
                path.string() + " is not " + FileKindName(expected) + " (it " + text->starts + ")");
}

}  // namespace tellix
