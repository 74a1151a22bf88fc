/*
 * Turns a drawing callback into a finished plot file. WritePlot picks the format from the
 * extension, makes sure a GUI application exists, opens a ReplacingFile and points the matching Qt
 * device at its temporary path. Paint runs the same callback on each device, with a scale that
 * maps canvas points to device units. Commit comes last and only after painting succeeded.
 */
#include "plots/plot_file.h"

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <memory>

#include "formats/files/replacing_file.h"
#include "ui/command_application.h"

namespace tellix {
namespace {

// Pixels per point of the PNG output: 144 pixels per inch.
constexpr double kPngScale = 2;
// The PDF writer's resolution; the canvas is scaled onto it.
constexpr int kPdfResolution = 1200;

// Succeeds only if the painter both starts and ends on the device; draw itself has no way to
// report a failure.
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

void EnsureGuiApplication() {
  // The static is built on the first call, and later calls reuse it.
  static const CommandApplication application(CommandApplication::Kind::Gui);
}

std::optional<PlotFormat> PlotFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Going through unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".pdf") return PlotFormat::Pdf;
  if (extension == ".svg") return PlotFormat::Svg;
  if (extension == ".png") return PlotFormat::Png;
  return std::nullopt;
}

Status WritePlot(const std::filesystem::path& path, QSizeF size,
                 const std::function<void(QPainter&)>& draw) {
  const auto format = PlotFormatOf(path);
  // Refused before any file is opened, so a wrong extension leaves nothing in the folder.
  if (!format)
    return Status(StatusCode::Refused, std::string("the output must be ") + kPlotFormatsText);
  EnsureGuiApplication();
  ReplacingFile file(path);
  if (!file.opened().ok()) return file.opened();
  const QString temporary = QString::fromStdString(file.writePath().string());
  bool painted = false;
  switch (*format) {
    // The braces end each writer's life before Commit is reached.
    case PlotFormat::Pdf: {
      QPdfWriter writer(temporary);
      writer.setResolution(kPdfResolution);
      writer.setPageSize(QPageSize(size, QPageSize::Point));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setCreator("Tellix");
      // 1200 / 72 is about 16.67 device units per point, so 72 points span one inch.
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
      // 144 pixels per inch / 0.0254 is 5669.29, cut to 5669 pixels per metre.
      image.setDotsPerMeterX(static_cast<int>(72 * kPngScale / 0.0254));
      image.setDotsPerMeterY(static_cast<int>(72 * kPngScale / 0.0254));
      painted = Paint(image, kPngScale, draw) && image.save(temporary, "PNG");
      break;
    }
  }
  if (!painted) return Status(StatusCode::CannotWrite, "cannot write the file");
  return file.Commit();
}

}  // namespace tellix
