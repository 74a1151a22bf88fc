/*
 * Takes a .pcc file from its path to pages on the screen and handles paging, closing and the
 * option window. Opening passes through OpenStep(), which loads the header, and then FullRedraw(),
 * which copies the options, computes the geometry and counts the pages. PageRedraw() then draws
 * one page from those saved values, and paging and zooming need no more than that step. The page
 * shown is kept in three places that must agree: currentPage_, the index of the page list, and the
 * enabled state of the previous and next commands.
 */
#include "printing/main_form.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "printing/path_text.h"
#include "printing/preview_target.h"
#include "printing/preview_zoom.h"
#include "printing/program_identity.h"
#include "ui/app_dialogs.h"
#include "ui/busy_cursor.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"
#include "ui/window_layout.h"

namespace tellix::pagette {
namespace {

constexpr int kFramedDelayMs = 200;

const FileDialogOptions kOpenDialog1{
    .filter = QStringLiteral("Prin. Comp. Contour File(s)|*.pcc"),
    .mustExist = true,
};

}  // namespace

void TMainForm::Start(const QStringList& arguments) {
  // The two windows side by side in the middle of the screen.
  CentreOnScreen(*this);
  // Moving left by half the option window's width centres the pair: with a main window 434 wide
  // and an option window 300 wide, the left edge goes 150 pixels left, and the 734 pixels together
  // sit in the middle.
  move(x() - DrawOptionBox->width() / 2, y());
  show();
  DrawOptionBox->DrawOptionBoxCreate();
  // The window manager frames the main window only once it is on the
  // screen; the option window then moves to the frame's right edge.
  QTimer::singleShot(kFramedDelayMs, DrawOptionBox, &TDrawOptionBox::PlaceBeside);
  if (arguments.isEmpty()) return;
  const QString& path = arguments.first();
  if (Extension(path) != QLatin1String(kPccExtension)) {
    AppDialogs().ShowMessage(this, kFileTypeErrorText, kFileTypeErrorCaption, MessageIcon::None);
    return;
  }
  if (!OpenStep(path)) return;
  btFileOpenClick(OpenCommand::FullRedraw);
}

// Reads the header before changing any member, so a file that can't be read leaves the window as
// it was. It draws nothing itself; callers follow a true result with a full redraw.
bool TMainForm::OpenStep(const QString& path) {
  const std::filesystem::path local = LocalPath(path);
  const PccOpenResult opened = ReadPccHeader(local);
  if (!opened.header) {
    const PagetteMessage message = OpenErrorMessage(opened, path);
    AppDialogs().ShowMessage(this, message.text, message.caption, MessageIcon::Error);
    return false;
  }
  ShowDrawOptionBox();
  // This has to come before the full redraw, which reads the number per page from this box.
  DrawOptionBox->sePrinNumPerPage->setMaximum(opened.header->pcCount);  // lowers a larger value
  file_.emplace(local, *opened.header);
  fileLoaded_ = true;
  StatusPanel1->setText(path);
  EnableControls();
  return true;
}

void TMainForm::btFileOpenClick(OpenCommand command) {
  switch (command) {
    case OpenCommand::Open: {
      if (fileLoaded_) return;
      const auto path = AppDialogs().OpenFileName(this, kOpenDialog1);
      if (path && OpenStep(*path)) FullRedraw();
      return;
    }
    case OpenCommand::FullRedraw:
      if (fileLoaded_) FullRedraw();
      return;
    case OpenCommand::PageRedraw:
      if (fileLoaded_) PageRedraw();
      return;
  }
}

// The open file is closed before the new one is read, so if the new one fails, no file is open
// afterwards.
void TMainForm::OpenDropped(const QString& path) {
  if (fileLoaded_) btFileCloseClick();
  if (OpenStep(path)) FullRedraw();
}

void TMainForm::FullRedraw() {
  const DrawSettings settings = DrawOptionBox->Settings();
  // Returning here, before any member is changed, keeps the previous layout. Right after opening a
  // file there is none, and pageCount_ stays 0 although the file is loaded.
  if (settings.KindCount() == 0) {
    const PagetteMessage message = NothingToDrawMessage();
    AppDialogs().ShowMessage(this, message.text, message.caption, MessageIcon::Warning);
    return;
  }
  BusyCursor busy;
  PH_ = printer_->height();
  PW_ = printer_->width();
  if (PH_ <= 0 || PW_ <= 0) {
    // A printer that tells no page size: lay out for the PDF page instead.
    const QSize page = PdfPagePixels(kPdfResolution);
    PH_ = page.height();
    PW_ = page.width();
  }
  geometry_ = ComputePageGeometry(PH_, PW_, DrawOptionBox->Margins());
  settings_ = settings;
  pageCount_ = PageCount(file_->pcCount(), settings_.perPage);
  currentPage_ = 1;
  UpdatePageControls();
  PageRedraw();
}

void TMainForm::PageRedraw() {
  BusyCursor busy;
  // maximumViewportSize() is the viewport as it would be without scroll bars, so the preview width
  // doesn't depend on whether bars happen to be showing.
  const PageTarget target =
      PreviewTarget(geometry_, PH_, PW_,
                    PreviewWidthFor(cobZoom->currentIndex(), ScrollBox1->maximumViewportSize(),
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent), PH_, PW_));
  preview_ = BlankPreview(target);
  lbPrinNum->setText(
      PageCaption(ComponentsOfPage(currentPage_, file_->pcCount(), settings_.perPage)));
  // The page grows on the screen kind by kind.
  auto showPreview = [this] {
    // The label gets a copy of the unfinished image. It must be resized by hand to fit, and
    // repaint() draws at once, since an ordinary update would wait for the event loop until the
    // whole page was done.
    Image1->setPixmap(QPixmap::fromImage(preview_));
    Image1->adjustSize();
    Image1->show();
    Image1->repaint();
  };
  QPainter painter(&preview_);
  const PageOutcome outcome = DrawPage(painter, *file_, currentPage_, settings_, target,
                                       DrawOptionBox->Fonts(), showPreview);
  painter.end();
  showPreview();
  // Reported only after the preview is shown, so the part that could be read is visible behind the
  // message.
  if (!outcome.complete) ReportUnread(outcome.unreadComponent);
}

void TMainForm::ReportUnread(int component) {
  const PagetteMessage message = ReadErrorMessage(StatusPanel1->text(), component);
  AppDialogs().ShowMessage(this, message.text, message.caption, MessageIcon::Error);
}

void TMainForm::UpdatePageControls() {
  SetPreviousEnabled(false);
  SetNextEnabled(pageCount_ > 1);
  cobPageNum->clear();
  for (int p = 1; p <= pageCount_; ++p) cobPageNum->addItem(QStringLiteral("Page%1").arg(p));
  cobPageNum->setCurrentIndex(0);
}

void TMainForm::SetNextEnabled(bool enabled) {
  btNextPage->setEnabled(enabled);
  miDrawNextPage->setEnabled(enabled);
}

void TMainForm::SetPreviousEnabled(bool enabled) {
  btPreviousPage->setEnabled(enabled);
  miDrawPreviousPage->setEnabled(enabled);
}

void TMainForm::btNextPageClick() {
  if (!fileLoaded_) return;
  if (currentPage_ < pageCount_) {
    ++currentPage_;
    cobPageNum->setCurrentIndex(currentPage_ - 1);
  }
  // With 3 pages, going from 2 to 3 turns Next off. Arriving at page 2 is the one step that leaves
  // the first page, so that is where Previous comes on.
  if (currentPage_ == pageCount_) SetNextEnabled(false);
  if (currentPage_ == 2) SetPreviousEnabled(true);
  btFileOpenClick(OpenCommand::PageRedraw);
}

void TMainForm::btPreviousPageClick() {
  if (!fileLoaded_) return;
  if (currentPage_ > 1) {
    --currentPage_;
    cobPageNum->setCurrentIndex(currentPage_ - 1);
  }
  if (currentPage_ == 1) SetPreviousEnabled(false);
  // True just after leaving the last page, the only time Next has to come back on.
  if (pageCount_ == currentPage_ + 1) SetNextEnabled(true);
  btFileOpenClick(OpenCommand::PageRedraw);
}

// List index 0 is page 1. A pick can jump anywhere, so both directions are set afresh, not
// adjusted as in the single steps.
void TMainForm::cobPageNumChange(int index) {
  if (!fileLoaded_ || index < 0) return;
  currentPage_ = index + 1;
  SetPreviousEnabled(index != 0);
  SetNextEnabled(currentPage_ != pageCount_);
  btFileOpenClick(OpenCommand::PageRedraw);
}

void TMainForm::btFileCloseClick() {
  file_.reset();
  fileLoaded_ = false;
  // The pages laid out go with the file; the next one is laid out anew.
  pageCount_ = 0;
  currentPage_ = 1;
  Image1->hide();
  StatusPanel1->clear();
  lbPrinNum->clear();
  EnableControls();
  cobPageNum->clear();
}

void TMainForm::EnableControls() {
  const bool loaded = fileLoaded_;
  for (QAction* action : {miFilesOpen}) action->setEnabled(!loaded);
  btFileOpen->setEnabled(!loaded);
  for (QAction* action : {miFilesClose, miFilesPrint, miDrawRedraw, miFilesSaveAs})
    action->setEnabled(loaded);
  for (QWidget* control : {static_cast<QWidget*>(btFileClose), static_cast<QWidget*>(btPrint),
                           static_cast<QWidget*>(btRedraw), static_cast<QWidget*>(btSaveAs),
                           static_cast<QWidget*>(cobPageNum)})
    control->setEnabled(loaded);
  // Paging is only switched off here. Switching it on depends on the page count, which
  // UpdatePageControls() knows after a full redraw.
  if (!loaded) {
    SetNextEnabled(false);
    SetPreviousEnabled(false);
  }
}

// Serves the tool button and the menu item. The menu item has already flipped its own tick by now
// and the button has not, so the window's visibility decides, not the tick.
void TMainForm::miViewDrawOptionBoxClick() {
  if (DrawOptionBox->isVisible())
    DrawOptionBox->close();
  else
    ShowDrawOptionBox();
}

void TMainForm::ShowDrawOptionBox() {
  DrawOptionBox->show();
  miViewDrawOptionBox->setChecked(true);
}

void TMainForm::miAboutAboutPagetteClick() {
  TAboutBox box(this);
  RunModal(box);
}

void TMainForm::ExitClick() {
  close();
}

}  // namespace tellix::pagette
