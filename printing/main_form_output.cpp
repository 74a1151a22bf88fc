// Printing the pages and saving them as PDF, SVG or PNG files.
#include <QInputDialog>

#include "formats/message_captions.h"
#include "printing/main_form.h"
#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "printing/path_text.h"
#include "ui/app_dialogs.h"
#include "ui/busy_cursor.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"

namespace tellix::pagette {
namespace {

constexpr const char* kPrintJobPrefix = "Pagette1.0 ";
const FileDialogOptions kSaveDialog{
    .filter = QStringLiteral("PDF file(s)|*.pdf|SVG file(s)|*.svg|PNG picture(s)|*.png"),
    .overwritePrompt = true,
    .defaultSuffix = QStringLiteral(".pdf"),
};
constexpr int kDefaultPictureDpi = 300;
constexpr int kPictureDpiRange[] = {10, 2400};

}  // namespace

// Another printer or paper can change the page size, so the whole layout is redone, which also
// takes up the current options and returns to page 1. With no file open nothing is needed, as the
// next full redraw asks the printer anyway.
void TMainForm::btPrintSetupClick() {
  if (AppDialogs().ChoosePrinter(this, *printer_) && fileLoaded_)
    btFileOpenClick(OpenCommand::FullRedraw);
}

// Prints with the settings and geometry of the last full redraw, so options changed since then
// have no effect, except the label fonts, which are read now.
void TMainForm::btPrintClick() {
  if (!fileLoaded_ || pageCount_ < 1) return;
  // Set before the dialog opens, so that it starts with all pages as its range.
  printer_->setPrintRange(QPrinter::PageRange);
  printer_->setFromTo(1, pageCount_);
  // Printing to a PDF file: the dialog proposes one beside the .pcc file.
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    QString pdf = StatusPanel1->text();
    // The extension includes its dot: "a/b.pcc" loses four characters and becomes "a/b.pdf".
    pdf.chop(Extension(pdf).size());
    printer_->setOutputFileName(pdf + QStringLiteral(".pdf"));
  }
  if (!AppDialogs().ChoosePrinter(this, *printer_)) return;
  int from = 1, to = pageCount_;
  // A first page of 0 means that no range was set, and all pages are printed. Otherwise the range
  // is forced into the document: of 5 pages, 3 to 9 becomes 3 to 5, and 4 to 2 becomes 4 to 4.
  if (printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 0) {
    from = std::clamp(printer_->fromPage(), 1, pageCount_);
    to = std::clamp(printer_->toPage(), from, pageCount_);
  }
  BusyCursor busy;
  printer_->setDocName(QString::fromLatin1(kPrintJobPrefix) + StatusPanel1->text());
  const LabelFonts fonts = DrawOptionBox->Fonts();
  const Result<PrintOutcome> outcome =
      PrintPages(*printer_, PageJob{*file_, settings_, geometry_, fonts}, from, to);
  if (!outcome.ok()) {
    AppDialogs().ShowMessage(this, QStringLiteral("The printing could not be started"),
                             QStringLiteral("Print Error"), MessageIcon::Error);
  } else if (!outcome->page.complete) {
    ReportUnread(outcome->page.unreadComponent);
  }
}

void TMainForm::btSaveAsClick() {
  if (!fileLoaded_ || pageCount_ < 1) return;
  if (const auto path = AppDialogs().SaveFileName(this, kSaveDialog)) SaveAs(*path);
}

void TMainForm::SaveAs(const QString& chosen) {
  // The extension chooses the kind; a name without a known one gets ".pdf".
  QString path = chosen;
  const QString extension = Extension(path).toLower();
  // A name such as "plot.v2" becomes "plot.v2.pdf", while "plot.PNG" is kept, since the comparison
  // uses lower case.
  if (extension != ".svg" && extension != ".png" && extension != ".pdf") path += ".pdf";
  int dpi = kDefaultPictureDpi;
  if (Extension(path).toLower() == ".png") {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PictureResolutionDlg"));
    dialog.setWindowTitle(QStringLiteral("Save as PNG"));
    dialog.setLabelText(QStringLiteral("Resolution of the pictures (dots per inch):"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(kPictureDpiRange[0], kPictureDpiRange[1]);
    dialog.setIntValue(kDefaultPictureDpi);
    // Cancelling the resolution leaves before anything is written.
    if (RunModal(dialog) != QDialog::Accepted) return;
    dpi = dialog.intValue();
  }

  // Created only after the dialog is done, so the busy cursor covers just the writing.
  BusyCursor busy;
  const LabelFonts fonts = DrawOptionBox->Fonts();
  const PageJob job{*file_, settings_, geometry_, fonts};
  const std::filesystem::path local = LocalPath(path);
  const QString kind = Extension(path).toLower();
  bool written = true;
  PageOutcome outcome;
  if (kind == ".pdf") {
    const Result<PrintOutcome> printed = WritePdfPages(local, job, 1, pageCount_);
    written = printed.ok();
    if (written) outcome = printed->page;
  } else {
    // Both picture kinds pass through here. For SVG no resolution was asked for, so dpi is still
    // 300.
    const PageFilesOutcome files =
        WritePageFiles(local, kind == ".png" ? PagePictureKind::Png : PagePictureKind::Svg, job,
                       pageCount_, dpi, PH_);
    written = files.written.ok();
    outcome = files.page;
  }
  // A failed write takes precedence; a component that couldn't be read is reported only when the
  // files were written.
  if (!written) {
    AppDialogs().ShowMessage(this, QStringLiteral("Cannot write %1").arg(path),
                             QString::fromLatin1(kFileErrorCaption), MessageIcon::Error);
  } else if (!outcome.complete) {
    ReportUnread(outcome.unreadComponent);
  }
}

}  // namespace tellix::pagette
