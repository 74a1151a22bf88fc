// Pages on paper and in files: printing a range of pages one sheet each on
// a printer or a PDF writer, and the A4 PDF page that stands in for a printer
// when none is installed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>

#include "formats/status.h"
#include "printing/page_drawing.h"

namespace tellix {

// The page laid out when no printer is installed, and the one PDF files get.
inline constexpr QPageSize::PageSizeId kPdfPageSize = QPageSize::A4;
inline constexpr int kPdfResolution = 1200;  // dots per inch

// The size of that page in pixels at `dpi`.
QSize PdfPagePixels(int dpi);

// What a print job draws: the file and what the last full redraw captured.
struct PageJob {
  PccFile& file;
  const DrawSettings& settings;
  const PageGeometry& geometry;  // in the pixels of the printer laid out for
  const LabelFonts& fonts;
};

// Draws pages from ... to, one sheet each, with the paper rules on `device`,
// which is begun by this call and ended by it. The cells follow the device's
// own page; the margins are the job's as they are. Stops at a number that
// cannot be read. Fails when the device cannot be begun.
struct PrintOutcome {
  PageOutcome page;
  int failedPage = 0;  // the page being drawn when the drawing stopped
};
Result<PrintOutcome> PrintPages(QPagedPaintDevice& device, const PageJob& job, int from, int to);

// The same on any device, with `newSheet` starting each sheet after the first.
Result<PrintOutcome> PrintPagesOn(QPaintDevice& device, const std::function<void()>& newSheet,
                                  const PageJob& job, int from, int to);

// Writes pages from ... to as a PDF on the A4 page at kPdfResolution. The
// file appears only when complete; it fails when it cannot be written.
Result<PrintOutcome> WritePdfPages(const std::filesystem::path& path, const PageJob& job, int from,
                                   int to);

// Page `page` with the paper rules as a picture of the A4 page at `dpi`, its
// margins scaled from the job's printer page `PH` pixels high.
struct PageImage {
  QImage image;
  PageOutcome outcome;
};
PageImage RenderPageImage(const PageJob& job, int page, int dpi, int PH);

// Each failure to write a page's file below is "cannot write PATH".

// Saves `image` as a PNG at `path`, which appears only when complete.
Status SavePng(const QImage& image, const std::filesystem::path& path);

// Writes page `page` with the paper rules as an SVG drawing of the A4 page
// at kSvgResolution units per inch, margins scaled as for a picture. The
// file appears only when complete; its outcome tells of a read error, which
// leaves no file.
inline constexpr int kSvgResolution = 300;
Result<PageOutcome> WriteSvgPage(const std::filesystem::path& path, const PageJob& job, int page,
                                 int PH);

// Writes pages 1 ... pageCount as a file each, at PageFilePath(path, p,
// pageCount): PNG pictures at `dpi`, or SVG drawings, margins scaled from
// the printer page `PH` pixels high. Stops at the first page that cannot be
// read (in `page`) or written (in `written`).
// Once every page is written, the pages an earlier, longer run left under
// the same name ("<stem>.png", "<stem>-<digits>.png" beside the new ones)
// are removed, so the folder holds this run's pages only.
enum class PagePictureKind { Png, Svg };
struct PageFilesOutcome {
  Status written;
  PageOutcome page;
  int staleRemoved = 0;  // pages of an earlier run removed
};
PageFilesOutcome WritePageFiles(const std::filesystem::path& path, PagePictureKind kind,
                                const PageJob& job, int pageCount, int dpi, int PH);

// Where page `page` of `pageCount` goes when each page is a file of its own:
// `path` itself for a single page, else "<stem>-<page><extension>" with the
// page number padded to the width of the last, as pdftoppm names pictures.
std::filesystem::path PageFilePath(const std::filesystem::path& path, int page, int pageCount);

}  // namespace tellix
