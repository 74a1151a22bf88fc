#include "printing/page_output.h"

#include <QPdfWriter>

#include "formats/files/replacing_file.h"

namespace tellix {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

QSize PdfPagePixels(int dpi) {
  return QPageSize(kPdfPageSize).sizePixels(dpi);
}

PrintOutcome PrintPages(QPagedPaintDevice& device, const PageJob& job, int from, int to) {
  return PrintPagesOn(
      device, [&device] { device.newPage(); }, job, from, to);
}

PrintOutcome PrintPagesOn(QPaintDevice& device, const std::function<void()>& newSheet,
                          const PageJob& job, int from, int to) {
  QPainter painter;
  if (!painter.begin(&device)) return {false, {}, 0};
  const PageTarget target{DrawTarget::Paper, device.width(), device.height(), job.geometry};
  PrintOutcome outcome;
  for (int p = from; p <= to; ++p) {
    outcome.page = DrawPage(painter, job.file, p, job.settings, target, job.fonts);
    if (!outcome.page.complete) {
      outcome.failedPage = p;
      break;
    }
    if (p != to) newSheet();
  }
  painter.end();
  return outcome;
}

PrintOutcome WritePdfPages(const std::filesystem::path& path, const PageJob& job, int from, int to,
                           std::string& error) {
  ReplacingFile file(path);
  if (!file.ok()) {
    error = "cannot write " + path.string();
    return {false, {}, 0};
  }
  PrintOutcome outcome;
  {
    QPdfWriter writer(QString::fromStdString(file.temporaryPath().string()));
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(kPdfPageSize));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QString::fromStdString(path.filename().string()));
    writer.setCreator(QStringLiteral("Tellix Pagette"));
    outcome = PrintPages(writer, job, from, to);
  }
  if (!outcome.begun) error = "cannot write " + path.string();
  if (!outcome.begun || !outcome.page.complete) return outcome;
  if (!file.Commit(&error)) outcome.begun = false;
  return outcome;
}

PageImage RenderPageImage(const PageJob& job, int page, int dpi, int PH) {
  const QSize size = PdfPagePixels(dpi);
  const int width = size.width(), height = size.height();
  QImage image(width, height, QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(dpi * 1000 / kMillimetresPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  const PageTarget target{DrawTarget::Paper, width, height,
                          ScaledGeometry(job.geometry, static_cast<double>(height) / PH)};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const PageOutcome outcome = DrawPage(painter, job.file, page, job.settings, target, job.fonts);
  painter.end();
  return {image, outcome};
}

}  // namespace tellix
