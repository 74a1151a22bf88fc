/*
 * Draws the contours of a file onto pages, as one PDF or as one SVG file per page, and on request
 * as PNG pictures too. RunPages opens the header first, because the layout settings depend on its
 * component count, then bundles file, settings, geometry and fonts into one job that all the
 * output kinds share. The main output comes before the pictures, so if it fails none are made.
 */
#include "cli/pages_command.h"

#include <QString>

#include <sstream>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "cli/counted.h"
#include "cli/input_kind.h"
#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "ui/command_application.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPngDpi = 300;

// The defaults are cleared first, so the list is the whole choice and not an addition: "mean,plus"
// sets alone[1] and alone[2] and nothing else. Order and repeats make no difference. An empty
// entry in the middle is refused, while a trailing comma is accepted, since getline finds nothing
// after it. On failure the settings are left partly changed, and the caller drops them.
Status ParseKinds(const std::string& text, DrawSettings& settings) {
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
    else
      return Status(StatusCode::Refused,
                    "--kinds takes overlapped, minus, mean and plus, not \"" + kind + "\"");
  }
  // Reached with nothing set when the text is empty, as the loop then never runs.
  if (settings.KindCount() == 0)
    return Status(StatusCode::Refused, "--kinds must name at least one kind of contour");
  return Status();
}

Result<DrawSettings> ParseSettings(const Arguments& args, int pcCount) {
  DrawSettings settings;
  const auto perPage = args.IntValue("--per-page", kDefaultPerPage, 1, INT32_MAX);
  // A request for 30 per page on a file of 12 components becomes 12, which gives one page.
  if (!perPage) return perPage.status();
  // As the program does on opening: no more per page than the file holds.
  settings.perPage = std::min(*perPage, pcCount);
  // Only "column" changes anything; "row" is accepted and keeps the default arrangement.
  if (const auto arrange = args.Value("--arrange")) {
    if (*arrange == "column")
      settings.arrangement = Arrangement::Column;
    else if (*arrange != "row")
      return Status(StatusCode::Refused, "--arrange takes row or column, not \"" + *arrange + "\"");
  }
  if (const auto kinds = args.Value("--kinds"))
    if (const Status listed = ParseKinds(*kinds, settings); !listed.ok()) return listed;
  return settings;
}

// One file per page, named as pdftoppm names pictures; a page that cannot be
// read has been reported with the first output already. Adds the pages of
// an earlier run it removed to `stale`.
bool WritePictures(const fs::path& path, PagePictureKind kind, const PageJob& job, int pageCount,
                   int dpi, int PH, int& stale, std::ostream& err) {
  // An error here is passed over because writing the first picture into a folder that could not be
  // made fails too, and that failure is reported with the file's name.
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  const PageFilesOutcome written = WritePageFiles(path, kind, job, pageCount, dpi, PH);
  if (!written.written.ok()) err << "tellix pages: " << written.written.message() << "\n";
  stale += written.staleRemoved;
  return written.written.ok() && written.page.complete;
}

// Lower-casing the extension makes "OUT.SVG" an SVG output as well.
bool IsSvg(const fs::path& path) {
  return QString::fromStdString(path.extension().string()).toLower() == ".svg";
}

}  // namespace

int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto parsed = Arguments::Parse(args, AllOptions(kPagesSpec));
  if (!parsed) return ReportFailure(kPagesSpec, parsed.status(), err);
  if (parsed->positional().size() != 1 || !parsed->Value("-o"))
    return UsageError(kPagesSpec, "one contour file and -o OUT.pdf are needed", err);
  const fs::path input = parsed->positional()[0];
  const fs::path pdf = *parsed->Value("-o");
  if (!InputIsOfKind(kPagesSpec, input, FileKind::Contours, err)) return 1;
  const auto dpi = parsed->IntValue("--dpi", kDefaultPngDpi, 10, 2400);
  if (!dpi) return ReportFailure(kPagesSpec, dpi.status(), err);

  const PccOpenResult opened = ReadPccHeader(input);
  if (!opened.header) {
    err << "tellix pages: "
        << OpenErrorMessage(opened, QString::fromStdString(input.string())).text.toStdString()
        << "\n";
    return 1;
  }
  // Option mistakes such as a bad --kinds are found only now, after the file has been opened, so
  // an unreadable file is reported ahead of them.
  const auto settings = ParseSettings(*parsed, opened.header->pcCount);
  if (!settings) return ReportFailure(kPagesSpec, settings.status(), err);

  // Made before the fonts and pages and kept until the function returns, because Qt needs its
  // application object for text and painting.
  const CommandApplication app(CommandApplication::Kind::Gui);
  PccFile file(input, *opened.header);
  // The geometry is in pixels at the PDF resolution. The picture writers get this same page height
  // along with their own resolution.
  const QSize page = PdfPagePixels(kPdfResolution);
  const PageGeometry geometry = ComputePageGeometry(page.height(), page.width(), MarginPercents{});
  const LabelFonts fonts = DefaultLabelFonts();
  const PageJob job{file, *settings, geometry, fonts};
  const int pageCount = PageCount(file.pcCount(), settings->perPage);

  // An SVG drawing holds one page, so an .svg output is a file per page.
  const bool svg = IsSvg(pdf);
  // Both branches below fill this in, so the check for unreadable components is written once.
  PageOutcome drawn;
  int stale = 0;
  if (svg) {
    const PageFilesOutcome written =
        WritePageFiles(pdf, PagePictureKind::Svg, job, pageCount, kSvgResolution, page.height());
    if (!written.written.ok()) {
      err << "tellix pages: " << written.written.message() << "\n";
      return 1;
    }
    drawn = written.page;
    stale += written.staleRemoved;
  } else {
    const Result<PrintOutcome> printed = WritePdfPages(pdf, job, 1, pageCount);
    if (!printed.ok()) {
      err << "tellix pages: " << printed.status().message() << "\n";
      return 1;
    }
    drawn = printed->page;
  }
  // Writing can succeed while a component could not be read, so completeness is tested apart from
  // the write status, and the message names the component.
  if (!drawn.complete) {
    err << "tellix pages: "
        << ReadErrorMessage(QString::fromStdString(input.string()), drawn.unreadComponent)
               .text.toStdString()
        << "\n";
    return 1;
  }
  // Pictures take the main output's stem: out.pdf with --png DIR gives DIR/out.png, or
  // DIR/out-1.png and so on when there are several pages.
  if (const auto png = parsed->Value("--png");
      png && !WritePictures(fs::path(*png) / (pdf.stem().string() + ".png"), PagePictureKind::Png,
                            job, pageCount, *dpi, page.height(), stale, err))
    return 1;
  // For several SVG pages the message gives the first and last file, "out-1.svg ... out-3.svg";
  // otherwise only one path is printed.
  const fs::path last = svg ? PageFilePath(pdf, pageCount, pageCount) : pdf;
  out << "tellix pages: " << file.pcCount() << " components on " << pageCount
      << (pageCount == 1 ? " page of " : " pages of ") << input.string() << " -> "
      << (svg && pageCount > 1 ? PageFilePath(pdf, 1, pageCount).string() + " ... " : "")
      << last.string();
  // The number covers old SVG pages and old pictures together.
  if (stale) out << ", " << Counted(stale, "page") << " of an earlier run removed";
  out << "\n";
  return 0;
}

}  // namespace tellix
