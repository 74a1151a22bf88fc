#include "cli/pages_command.h"

#include <QString>

#include <sstream>

#include "cli/arguments.h"
#include "cli/command_specs.h"
#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "ui/command_application.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPngDpi = 300;

bool ParseKinds(const std::string& text, DrawSettings& settings, std::string& error) {
  settings.overlapped = false;
  settings.alone = {false, false, false};
  std::stringstream list(text);
  for (std::string kind; std::getline(list, kind, ',');) {
    if (kind == "overlapped")
      settings.overlapped = true;
    else if (kind == "minus")
      settings.alone[0] = true;
    else if (kind == "mean")
      settings.alone[1] = true;
    else if (kind == "plus")
      settings.alone[2] = true;
    else {
      error = "--kinds takes overlapped, minus, mean and plus, not \"" + kind + "\"";
      return false;
    }
  }
  if (settings.KindCount() == 0) error = "--kinds must name at least one kind of contour";
  return settings.KindCount() > 0;
}

std::optional<DrawSettings> ParseSettings(const Arguments& args, int pcCount, std::string& error) {
  DrawSettings settings;
  const auto perPage = args.IntValue("--per-page", kDefaultPerPage, 1, INT32_MAX, error);
  if (!perPage) return std::nullopt;
  // As the program does on opening: no more per page than the file holds.
  settings.perPage = std::min(*perPage, pcCount);
  if (const auto arrange = args.Value("--arrange")) {
    if (*arrange == "column")
      settings.arrangement = Arrangement::Column;
    else if (*arrange != "row") {
      error = "--arrange takes row or column, not \"" + *arrange + "\"";
      return std::nullopt;
    }
  }
  if (const auto kinds = args.Value("--kinds"); kinds && !ParseKinds(*kinds, settings, error))
    return std::nullopt;
  return settings;
}

// One picture per page, named as pdftoppm names them.
bool WritePngPages(const fs::path& folder, const std::string& name, const PageJob& job,
                   int pageCount, int dpi, int PH, std::ostream& err) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  for (int p = 1; p <= pageCount; ++p) {
    const PageImage page = RenderPageImage(job, p, dpi, PH);
    if (!page.outcome.complete) return false;  // reported with the PDF already
    const fs::path path = PageFilePath(folder / (name + ".png"), p, pageCount);
    if (!SavePng(page.image, path)) {
      err << "tellix pages: cannot write " << path.string() << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto parsed = Arguments::Parse(args, AllOptions(kPagesSpec), error);
  if (parsed && (parsed->positional().size() != 1 || !parsed->Value("-o")))
    error = "one contour file and -o OUT.pdf are needed";
  if (!parsed || !error.empty()) {
    WriteUsageError(kPagesSpec, error, err);
    return 2;
  }
  const fs::path input = parsed->positional()[0];
  const fs::path pdf = *parsed->Value("-o");
  const auto dpi = parsed->IntValue("--dpi", kDefaultPngDpi, 10, 2400, error);
  if (!dpi) {
    WriteUsageError(kPagesSpec, error, err);
    return 2;
  }

  const PccOpenResult opened = ReadPccHeader(input);
  if (!opened.header) {
    err << "tellix pages: "
        << OpenErrorMessage(opened, QString::fromStdString(input.string())).text.toStdString()
        << "\n";
    return 1;
  }
  const auto settings = ParseSettings(*parsed, opened.header->pcCount, error);
  if (!settings) {
    WriteUsageError(kPagesSpec, error, err);
    return 2;
  }

  const CommandApplication app(CommandApplication::Kind::Gui);
  PccFile file(input, *opened.header);
  const QSize page = PdfPagePixels(kPdfResolution);
  const PageGeometry geometry = ComputePageGeometry(page.height(), page.width(), MarginPercents{});
  const LabelFonts fonts = DefaultLabelFonts();
  const PageJob job{file, *settings, geometry, fonts};
  const int pageCount = PageCount(file.pcCount(), settings->perPage);

  const PrintOutcome printed = WritePdfPages(pdf, job, 1, pageCount, error);
  if (!printed.begun) {
    err << "tellix pages: " << error << "\n";
    return 1;
  }
  if (!printed.page.complete) {
    err << "tellix pages: "
        << ReadErrorMessage(QString::fromStdString(input.string()), printed.page.unreadComponent)
               .text.toStdString()
        << "\n";
    return 1;
  }
  if (const auto png = parsed->Value("--png");
      png && !WritePngPages(*png, pdf.stem().string(), job, pageCount, *dpi, page.height(), err))
    return 1;
  out << "tellix pages: " << file.pcCount() << " components on " << pageCount
      << (pageCount == 1 ? " page of " : " pages of ") << input.string() << " -> " << pdf.string()
      << "\n";
  return 0;
}

}  // namespace tellix
