/*
 * Counts a PDF's pages in two independent ways, by searching the raw bytes for page objects and by
 * asking an outside tool, so a test can use the first where the tool is absent.
 */
#include "printing/testing/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace tellix {

int PdfPageObjects(const std::filesystem::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The [^s] keeps out the /Type /Pages nodes of the page tree, which would otherwise raise the
  // count; \s* allows the two names to touch.
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

int PdfinfoPages(const std::filesystem::path& pdf) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  // waitForFinished returns false both when the program could not be started and when it outlasts
  // the default wait of 30 seconds, so either case gives -1.
  if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) return -1;
  const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                         .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  // Output without a "Pages:" line also gives -1, never 0.
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace tellix
