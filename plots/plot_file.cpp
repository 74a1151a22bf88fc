#include "plots/plot_file.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <clocale>
#include <memory>

#include "formats/files/replacing_file.h"

namespace tellix {
namespace {

// Pixels per point of the PNG output: 144 pixels per inch.
constexpr double kPngScale = 2;
// The PDF writer's resolution; the canvas is scaled onto it.
constexpr int kPdfResolution = 1200;

// Qt's note that a headless session has no runtime folder, which nothing
// here needs; every other message goes on as before.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
  if (previousHandler) previousHandler(type, context, message);
}

// Fonts need a GUI application. A command-line caller has none: it gets
// one on the offscreen platform, so that no display is needed.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  previousHandler = qInstallMessageHandler(QuietHandler);
  static int argc = 1;
  static char name[] = "tellix";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  // The application takes the C library's locale from the environment;
  // numbers keep the "C" form.
  std::setlocale(LC_NUMERIC, "C");
}

bool Paint(QPaintDevice& device, double scale, const std::function<void(QPainter&)>& draw) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  draw(painter);
  return painter.end();
}

}  // namespace

const char* const kPlotFormatsText = "PDF, SVG or PNG (.pdf, .svg, .png)";

std::optional<PlotFormat> PlotFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".pdf") return PlotFormat::Pdf;
  if (extension == ".svg") return PlotFormat::Svg;
  if (extension == ".png") return PlotFormat::Png;
  return std::nullopt;
}

std::optional<std::string> WritePlot(const std::filesystem::path& path, QSizeF size,
                                     const std::function<void(QPainter&)>& draw) {
  const auto format = PlotFormatOf(path);
  if (!format) return std::string("the output must be ") + kPlotFormatsText;
  EnsureGuiApplication();
  ReplacingFile file(path);
  if (!file.ok()) return "cannot create a file in " + path.parent_path().string();
  const QString temporary = QString::fromStdString(file.temporaryPath().string());
  bool painted = false;
  switch (*format) {
    case PlotFormat::Pdf: {
      QPdfWriter writer(temporary);
      writer.setResolution(kPdfResolution);
      writer.setPageSize(QPageSize(size, QPageSize::Point));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setCreator("Tellix");
      painted = Paint(writer, kPdfResolution / 72.0, draw);
      break;
    }
    case PlotFormat::Svg: {
      QSvgGenerator writer;
      writer.setFileName(temporary);
      writer.setSize(size.toSize());
      writer.setViewBox(QRectF(QPointF(0, 0), size));
      writer.setResolution(72);
      painted = Paint(writer, 1, draw);
      break;
    }
    case PlotFormat::Png: {
      QImage image((size * kPngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      image.setDotsPerMeterX(static_cast<int>(72 * kPngScale / 0.0254));
      image.setDotsPerMeterY(static_cast<int>(72 * kPngScale / 0.0254));
      painted = Paint(image, kPngScale, draw) && image.save(temporary, "PNG");
      break;
    }
  }
  std::string error;
  if (!painted) return "cannot write " + path.string();
  if (!file.Commit(&error)) return error;
  return std::nullopt;
}

}  // namespace tellix
