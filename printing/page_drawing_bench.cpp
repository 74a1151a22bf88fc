// How long a page of contours takes to draw: on the preview picture, which
// every page step redraws, and as one page of a 1200 dpi PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include "printing/page_output.h"
#include "printing/preview_target.h"
#include "printing/testing/test_pcc.h"
#include "test_support/temp_folder.h"

namespace tellix {
namespace {

// A GUI application for fonts and painting, made once, off screen.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "page_drawing_bench";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

struct Fixture {
  Fixture() : path(folder.Path("bench.pcc")) {
    EnsureApplication();
    test_pcc::WritePcc(path, 20, 20);
    file.emplace(path, ReadPccHeader(path).header.value());
  }
  TempFolder folder;
  std::filesystem::path path;
  std::optional<PccFile> file;
  DrawSettings settings;
  LabelFonts fonts = DefaultLabelFonts();
  QSize page = PdfPagePixels(kPdfResolution);
  PageGeometry geometry = ComputePageGeometry(page.height(), page.width(), MarginPercents{});
};

void BM_PreviewPage(benchmark::State& state) {
  Fixture f;
  const PageTarget target = PreviewTarget(f.geometry, f.page.height(), f.page.width());
  for (auto _ : state) {
    QImage image = BlankPreview(target);
    QPainter painter(&image);
    benchmark::DoNotOptimize(DrawPage(painter, *f.file, 2, f.settings, target, f.fonts));
  }
}
BENCHMARK(BM_PreviewPage)->Unit(benchmark::kMillisecond);

void BM_PdfPage(benchmark::State& state) {
  Fixture f;
  const PageJob job{*f.file, f.settings, f.geometry, f.fonts};
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(kPdfPageSize));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    benchmark::DoNotOptimize(PrintPages(writer, job, 2, 2));
  }
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tellix
