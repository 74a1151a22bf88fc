/*
 * Inspects PDF files for tests by searching their raw bytes with regular expressions, without a
 * PDF parser. Page objects are counted straight from the text, while line widths need each
 * compressed stream inflated first. The page count from pdfinfo comes from a separate process and
 * shares nothing with the other two.
 */
#include "printing/testing/pdf_pages.h"

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace tellix {

namespace {

std::string WholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A deflated stream's bytes; qUncompress wants the inflated size first, as
// four big-endian bytes, and takes a generous guess.
std::string Inflated(const std::string& deflated) {
  // The length 4 is given because the text holds zero bytes, at which a plain C string would end.
  // The guess comes to 16 MiB.
  QByteArray sized("\x01\x00\x00\x00", 4);
  sized.append(deflated.data(), static_cast<qsizetype>(deflated.size()));
  return qUncompress(sized).toStdString();
}

}  // namespace

int PdfPageObjects(const std::filesystem::path& pdf) {
  const std::string text = WholeFile(pdf);
  // The last class keeps out "/Type /Pages", the page tree's nodes.
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

std::set<double> PdfLineWidthsInPoints(const std::filesystem::path& pdf) {
  const std::string text = WholeFile(pdf);
  const std::regex stream(R"(>>\s*stream\r?\n)");
  const std::regex matrix(R"(([-\d.]+) 0 0 [-\d.]+ [-\d.]+ [-\d.]+ cm)");
  const std::regex width(R"((?:^|\s)([\d.]+) w\b)");
  std::set<double> widths;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), stream);
       it != std::sregex_iterator(); ++it) {
    const std::size_t start = it->position() + it->length();
    const std::size_t end = text.find("endstream", start);
    if (end == std::string::npos) break;
    // Looks back to the start of the object that owns the stream, so that the filter is sought in
    // this stream's dictionary and not in an earlier one.
    const std::size_t object = text.rfind(" obj", it->position());
    if (object == std::string::npos ||
        text.substr(object, it->position() - object).find("/FlateDecode") == std::string::npos)
      continue;
    const std::string content = Inflated(text.substr(start, end - start));
    std::smatch scale;
    // Data that cannot be inflated comes back empty and is passed over here too, like a stream
    // without a scaling matrix.
    if (!std::regex_search(content, scale, matrix)) continue;
    // The stream's first matrix scales all its widths: 0.12 with "5 w" gives 0.6 points. The set
    // keeps equal widths once.
    const double factor = std::stod(scale[1]);
    for (auto w = std::sregex_iterator(content.begin(), content.end(), width);
         w != std::sregex_iterator(); ++w)
      widths.insert(std::stod((*w)[1]) * factor);
  }
  return widths;
}

int PdfinfoPages(const std::filesystem::path& pdf) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  // The wait also fails when the program could not be started, which gives the -1 for a missing
  // pdfinfo.
  if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) return -1;
  const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                         .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace tellix
