// Writes one drawing to a PDF, SVG or PNG file, chosen by the file's
// extension: vector output for papers through Qt's PDF and SVG writers, a
// bitmap at twice the size for screens. The drawing paints on a canvas of
// `size` points (1/72 inch); fonts are sized in canvas units. The file
// appears only when it is complete.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "formats/status.h"

namespace tellix {

enum class PlotFormat { Pdf, Svg, Png };

// By the extension, in either letter case; empty for any other.
std::optional<PlotFormat> PlotFormatOf(const std::filesystem::path& path);

// The text that names the formats in messages: "PDF, SVG or PNG (.pdf, .svg, .png)".
extern const char* const kPlotFormatsText;

// Fonts need a GUI application. A command-line caller has none: it gets
// one for the rest of the process (for measuring text before it draws, too).
void EnsureGuiApplication();

Status WritePlot(const std::filesystem::path& path, QSizeF size,
                 const std::function<void(QPainter&)>& draw);

}  // namespace tellix
