/*
 * Runs DrawPage over pages and settles where the result goes: sheets of a device, one PDF, or a
 * PNG or SVG per page. A PDF is a device like any other, so WritePdfPages ends in the loop of
 * PrintPagesOn, which takes the job's margins unchanged; pictures and SVG drawings scale them to
 * the A4 page first. Files are produced at the writePath of a ReplacingFile and committed once the
 * page is complete and its writer has finished. An unreadable number is reported in the page
 * outcome, a failed device or file in the status, so callers must look at both.
 */
#include "printing/page_output.h"

#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <set>
#include <vector>

#include "formats/files/protected_inputs.h"
#include "formats/files/replacing_file.h"

namespace tellix {
namespace {

constexpr double kMillimetresPerInch = 25.4;

Status CannotWrite(const std::filesystem::path& path) {
  return Status(StatusCode::CannotWrite, "cannot write " + path.string());
}

}  // namespace

QSize PdfPagePixels(int dpi) {
  return QPageSize(kPdfPageSize).sizePixels(dpi);
}

Result<PrintOutcome> PrintPages(QPagedPaintDevice& device, const PageJob& job, int from, int to) {
  return PrintPagesOn(
      device, [&device] { device.newPage(); }, job, from, to);
}

Result<PrintOutcome> PrintPagesOn(QPaintDevice& device, const std::function<void()>& newSheet,
                                  const PageJob& job, int from, int to) {
  // One painter spans all the sheets, because ending it would finish the document on a paged
  // device.
  QPainter painter;
  if (!painter.begin(&device))
    return Status(StatusCode::CannotWrite, "the device cannot be drawn on");
  const PageTarget target{DrawTarget::Paper, device.width(), device.height(), job.geometry};
  PrintOutcome outcome;
  for (int p = from; p <= to; ++p) {
    outcome.page = DrawPage(painter, job.file, p, job.settings, target, job.fonts);
    if (!outcome.page.complete) {
      outcome.failedPage = p;
      break;
    }
    // Beginning the painter has already opened the first sheet, so pages 2 to 3 call this once and
    // no blank sheet follows the last.
    if (p != to) newSheet();
  }
  painter.end();
  return outcome;
}

namespace {

// Draws the pages as a PDF into `file`, which holds the whole PDF once this
// returns (the writer ends it).
Result<PrintOutcome> PrintPdf(const std::filesystem::path& file, const std::string& title,
                              const PageJob& job, int from, int to) {
  QPdfWriter writer(QString::fromStdString(file.string()));
  writer.setResolution(kPdfResolution);
  writer.setPageSize(QPageSize(kPdfPageSize));
  // Without margins of the writer's own, the device's width and height cover the whole A4 page,
  // and the job's margins are the only ones applied.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QStringLiteral("Tellix Pagette"));
  return PrintPages(writer, job, from, to);
}

}  // namespace

Result<PrintOutcome> WritePdfPages(const std::filesystem::path& path, const PageJob& job, int from,
                                   int to) {
  ReplacingFile file(path);
  if (!file.opened().ok()) return file.opened().InFile(path);
  const Result<PrintOutcome> printed =
      PrintPdf(file.writePath(), path.filename().string(), job, from, to);
  if (!printed.ok()) return CannotWrite(path);
  // An incomplete PDF is not committed, yet `printed` is returned as ok, with failedPage telling
  // the caller where it stopped.
  if (printed->page.complete) {
    if (Status committed = file.Commit(); !committed.ok()) return committed.InFile(path);
  }
  return printed;
}

namespace {

// The target of a picture of the A4 page, `width` by `height`, for a job
// laid out on a printer page `PH` pixels high.
PageTarget PictureTarget(const PageJob& job, QSize size, int PH) {
  // One factor, taken from the heights, serves all the margins: a picture 1169 pixels high for a
  // printer page of 1400 gives 0.835, for left and right too.
  return {DrawTarget::Paper, size.width(), size.height(),
          ScaledGeometry(job.geometry, static_cast<double>(size.height()) / PH)};
}

}  // namespace

PageImage RenderPageImage(const PageJob& job, int page, int dpi, int PH) {
  const QSize size = PdfPagePixels(dpi);
  const int width = size.width(), height = size.height();
  QImage image(width, height, QImage::Format_RGB32);
  // Truncated: 100 dpi gives 3937 dots per metre. It has to be set before the painter begins,
  // since fonts sized in points get their pixel size from it.
  const int dotsPerMetre = static_cast<int>(dpi * 1000 / kMillimetresPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  const PageTarget target = PictureTarget(job, size, PH);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const PageOutcome outcome = DrawPage(painter, job.file, page, job.settings, target, job.fonts);
  painter.end();
  return {image, outcome};
}

Status SavePng(const QImage& image, const std::filesystem::path& path) {
  ReplacingFile file(path);
  // The format is named so that it does not depend on how writePath ends. The order of the
  // conditions keeps a failed save from being committed.
  if (file.opened().ok() && image.save(QString::fromStdString(file.writePath().string()), "PNG") &&
      file.Commit().ok())
    return Status();
  return CannotWrite(path);
}

Result<PageOutcome> WriteSvgPage(const std::filesystem::path& path, const PageJob& job, int page,
                                 int PH) {
  ReplacingFile file(path);
  if (!file.opened().ok()) return CannotWrite(path);
  const QSize size = PdfPagePixels(kSvgResolution);
  PageOutcome outcome;
  {
    // The generator lives in this inner scope so that it is finished and destroyed before the file
    // is committed.
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(file.writePath().string()));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kSvgResolution);
    svg.setTitle(QString::fromStdString(path.filename().string()));
    QPainter painter;
    if (!painter.begin(&svg)) return CannotWrite(path);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    outcome =
        DrawPage(painter, job.file, page, job.settings, PictureTarget(job, size, PH), job.fonts);
    painter.end();
  }
  if (outcome.complete && !file.Commit().ok()) return CannotWrite(path);
  return outcome;
}

std::filesystem::path PageFilePath(const std::filesystem::path& path, int page, int pageCount) {
  if (pageCount == 1) return path;
  const std::size_t digits = std::to_string(pageCount).size();
  std::string number = std::to_string(page);
  // Page 3 of 12 becomes "03". The page must not have more digits than pageCount, because the
  // difference of the two sizes is unsigned.
  number.insert(0, digits - number.size(), '0');
  std::filesystem::path named = path;
  named.replace_filename(path.stem().string() + "-" + number + path.extension().string());
  return named;
}

namespace {

// Whether `name` is one PageFilePath gives for `path` with some page count.
bool IsPageFileName(const std::string& name, const std::filesystem::path& path) {
  const std::string stem = path.stem().string(), extension = path.extension().string();
  if (name == stem + extension) return true;
  // The length test demands at least one character between the hyphen and the extension, which
  // also keeps the length computed below from wrapping round. "pages-03.png" with stem "pages"
  // leaves 12 - 5 - 1 - 4 = 2 characters.
  if (name.size() <= stem.size() + 1 + extension.size() || name.rfind(stem + "-", 0) != 0 ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
    return false;
  const std::string number =
      name.substr(stem.size() + 1, name.size() - stem.size() - 1 - extension.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The page files of an earlier run beside the `pageCount` just written.
int RemoveStalePages(const std::filesystem::path& path, int pageCount) {
  namespace fs = std::filesystem;
  // Names are compared, not page numbers: after a run of 12 pages wrote -01 to -12, a run of 3
  // writes -1 to -3, and all twelve older files are stale.
  std::set<fs::path> written;
  for (int p = 1; p <= pageCount; ++p) written.insert(PageFilePath(path, p, pageCount).filename());
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  // Collected first and removed afterwards, since it is unspecified whether an iterator still sees
  // entries removed during the walk.
  std::vector<fs::path> stale;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && !written.count(entry.path().filename()) &&
        IsPageFileName(entry.path().filename().string(), path) && !IsProtectedInput(entry.path()))
      stale.push_back(entry.path());
  int removed = 0;
  for (const fs::path& page : stale) removed += fs::remove(page, error);
  return removed;
}

}  // namespace

PageFilesOutcome WritePageFiles(const std::filesystem::path& path, PagePictureKind kind,
                                const PageJob& job, int pageCount, int dpi, int PH) {
  PageFilesOutcome outcome;
  for (int p = 1; p <= pageCount; ++p) {
    const std::filesystem::path page = PageFilePath(path, p, pageCount);
    if (kind == PagePictureKind::Png) {
      const PageImage image = RenderPageImage(job, p, dpi, PH);
      outcome.page = image.outcome;
      if (outcome.page.complete) outcome.written = SavePng(image.image, page);
    } else if (const Result<PageOutcome> svg = WriteSvgPage(page, job, p, PH); svg.ok()) {
      outcome.page = *svg;
    } else {
      outcome.written = svg.status();
    }
    // Returns before the removal below, so a run that stops early does not delete the surplus
    // pages of an earlier one.
    if (!outcome.written.ok() || !outcome.page.complete) return outcome;
  }
  outcome.staleRemoved = RemoveStalePages(path, pageCount);
  return outcome;
}

}  // namespace tellix
