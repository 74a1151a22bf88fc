#include "printing/main_form.h"

#include <QFile>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenuBar>
#include <QPainter>
#include <QPrinterInfo>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "printing/about_box.h"
#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "printing/preview_target.h"
#include "printing/program_identity.h"
#include "ui/app_dialogs.h"
#include "ui/busy_cursor.h"
#include "ui/modal_dialog.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix {
namespace {

constexpr int kClientWidth = 434;
constexpr int kClientHeight = 369;
constexpr int kBarHeight = 41;
constexpr int kToolButtonSize = 33;
constexpr int kPageListWidth = 97;
constexpr int kPageCaptionPixels = 19;
constexpr int kStatusPanelWidths[] = {100, 50};
constexpr const char* kPrintJobPrefix = "Pagette1.0 ";
constexpr int kFramedDelayMs = 200;

const FileDialogOptions kSaveDialog{
    .filter = QStringLiteral("PDF file(s)|*.pdf|SVG file(s)|*.svg|PNG picture(s)|*.png"),
    .overwritePrompt = true,
};
constexpr int kDefaultPictureDpi = 300;
constexpr int kPictureDpiRange[] = {10, 2400};

const FileDialogOptions kOpenDialog1{
    .filter = QStringLiteral("Prin. Comp. Contour File(s)|*.pcc"),
    .mustExist = true,
};

std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The extension of the file name with its dot, as the program start checks
// it: from the last dot of the name, empty without one.
QString Extension(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot);
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QIcon& icon, const char* hint) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(icon);
  button->setToolTip(QString::fromLatin1(hint));
  button->setAutoRaise(true);
  button->setFixedHeight(kToolButtonSize);
  button->setMinimumWidth(kToolButtonSize);
  return button;
}

QIcon ThemeIcon(const char* name, const QStyle& style, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QString::fromLatin1(name), style.standardIcon(fallback));
}

std::unique_ptr<QPrinter> LayoutPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // No printer: the pages are laid out for an A4 PDF, and printing writes one.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfResolution);
    printer->setPageSize(QPageSize(kPdfPageSize));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
  return printer;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), printer_(LayoutPrinter()) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(MainFormCaption());
  setFont(WindowFont());
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CreateToolBar(client);
  CreatePageBar(client);
  ScrollBox1 = Named(new QScrollArea(client), "ScrollBox1");
  Image1 = Named(new QLabel, "Image1");
  Image1->hide();
  ScrollBox1->setWidget(Image1);
  column->addWidget(ScrollBox1, 1);
  setCentralWidget(client);

  StatusBar = Named(new QStatusBar(this), "StatusBar");
  StatusPanel0 = Named(new QLabel, "StatusPanel0");
  StatusPanel0->setFixedWidth(kStatusPanelWidths[0]);
  StatusPanel1 = Named(new QLabel, "StatusPanel1");
  StatusPanel1->setMinimumWidth(kStatusPanelWidths[1]);
  StatusBar->addWidget(StatusPanel0);
  StatusBar->addWidget(StatusPanel1, 1);
  setStatusBar(StatusBar);
  CreateMenus();

  DrawOptionBox = new TDrawOptionBox(this);
  DrawOptionBox->SetShowHandlers(
      [this] {  // DrawOptionBoxShow
        btDrawOptionBox->setEnabled(false);
        miViewDrawOptionBox->setChecked(true);
      },
      [this] {  // DrawOptionBoxClose
        btDrawOptionBox->setEnabled(true);
        miViewDrawOptionBox->setChecked(false);
      });
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

  // MainFormCreate
  currentPage_ = 1;
  EnableControls();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateToolBar(QWidget* client) {
  auto* bar = Named(new QFrame(client), "ToolBar");
  bar->setFixedHeight(kBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  const QStyle& s = *style();
  btFileOpen = ToolButton(bar, "btFileOpen",
                          ThemeIcon("document-open", s, QStyle::SP_DialogOpenButton), "Open File");
  btFileClose =
      ToolButton(bar, "btFileClose", ThemeIcon("document-close", s, QStyle::SP_DialogCloseButton),
                 "Close File");
  btSaveAs =
      ToolButton(bar, "btSaveAs", ThemeIcon("document-save-as", s, QStyle::SP_DialogSaveButton),
                 "Save Image As...");
  btPrint =
      ToolButton(bar, "btPrint", ThemeIcon("document-print", s, QStyle::SP_ComputerIcon), "Print");
  btPrintSetup = ToolButton(bar, "btPrintSetup",
                            ThemeIcon("document-properties", s, QStyle::SP_FileDialogDetailedView),
                            "Print Setup");
  btDrawOptionBox = ToolButton(bar, "btDrawOptionBox",
                               ThemeIcon("preferences-other", s, QStyle::SP_FileDialogInfoView),
                               "Show Draw Option Box");
  btRedraw = ToolButton(bar, "btRedraw", ThemeIcon("view-refresh", s, QStyle::SP_BrowserReload),
                        "Redraw Pages");
  btRedraw->setText(QStringLiteral("Redraw"));
  btRedraw->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (QToolButton* button :
       {btFileOpen, btFileClose, btSaveAs, btPrint, btPrintSetup, btDrawOptionBox, btRedraw})
    row->addWidget(button);
  row->addStretch(1);
  client->layout()->addWidget(bar);

  connect(btFileOpen, &QToolButton::clicked, this, [this] { btFileOpenClick(OpenCommand::Open); });
  connect(btFileClose, &QToolButton::clicked, this, &TMainForm::btFileCloseClick);
  connect(btSaveAs, &QToolButton::clicked, this, &TMainForm::btSaveAsClick);
  connect(btPrint, &QToolButton::clicked, this, &TMainForm::btPrintClick);
  connect(btPrintSetup, &QToolButton::clicked, this, &TMainForm::btPrintSetupClick);
  connect(btDrawOptionBox, &QToolButton::clicked, this, &TMainForm::miViewDrawOptionBoxClick);
  connect(btRedraw, &QToolButton::clicked, this,
          [this] { btFileOpenClick(OpenCommand::FullRedraw); });
}

void TMainForm::CreatePageBar(QWidget* client) {
  Panel1 = Named(new QFrame(client), "Panel1");
  Panel1->setFixedHeight(kBarHeight);
  Panel1->setAutoFillBackground(true);
  QPalette palette = Panel1->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Mid));  // the workspace colour
  Panel1->setPalette(palette);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(8, 4, 8, 4);
  lbPrinNum = Named(new QLabel(Panel1), "lbPrinNum");
  lbPrinNum->setFont(WindowFont(QStringLiteral("MS Sans Serif"), kPageCaptionPixels));
  lbFileName = Named(new QLabel(Panel1), "lbFileName");
  cobPageNum = Named(new QComboBox(Panel1), "cobPageNum");
  cobPageNum->setFixedWidth(kPageListWidth);
  const QStyle& s = *style();
  btPreviousPage =
      ToolButton(Panel1, "btPreviousPage", s.standardIcon(QStyle::SP_ArrowLeft), "Previouw Page");
  btNextPage = ToolButton(Panel1, "btNextPage", s.standardIcon(QStyle::SP_ArrowRight), "Next Page");
  row->addWidget(lbPrinNum);
  row->addWidget(lbFileName);
  row->addStretch(1);
  row->addWidget(cobPageNum);
  row->addWidget(btPreviousPage);
  row->addWidget(btNextPage);
  client->layout()->addWidget(Panel1);

  // Only a pick by the user changes the page; selecting from the program does not.
  connect(cobPageNum, &QComboBox::activated, this, &TMainForm::cobPageNumChange);
  connect(btPreviousPage, &QToolButton::clicked, this, &TMainForm::btPreviousPageClick);
  connect(btNextPage, &QToolButton::clicked, this, &TMainForm::btNextPageClick);
}

void TMainForm::CreateMenus() {
  QMenu* files = menuBar()->addMenu(QStringLiteral("&Files"));
  miFilesOpen = Named(files->addAction(QStringLiteral("&Open")), "miFilesOpen");
  miFilesOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  miFilesClose = Named(files->addAction(QStringLiteral("&Close")), "miFilesClose");
  miFilesClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  files->addSeparator();
  miFilesSaveAs = Named(files->addAction(QStringLiteral("&Save as...")), "miFilesSaveAs");
  miFilesSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  files->addSeparator();
  miFilesPrintSetup =
      Named(files->addAction(QStringLiteral("Print Setup...")), "miFilesPrintSetup");
  miFilesPrint = Named(files->addAction(QStringLiteral("&Print")), "miFilesPrint");
  miFilesPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  files->addSeparator();
  miFilesExit = Named(files->addAction(QStringLiteral("E&xit")), "miFilesExit");
  miFilesExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

  QMenu* draw = menuBar()->addMenu(QStringLiteral("&Draw"));
  miDrawRedraw = Named(draw->addAction(QStringLiteral("&Redraw")), "miDrawRedraw");
  miDrawRedraw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  draw->addSeparator();
  miDrawNextPage = Named(draw->addAction(QStringLiteral("&Next Page")), "miDrawNextPage");
  miDrawPreviousPage =
      Named(draw->addAction(QStringLiteral("&Previous Page")), "miDrawPreviousPage");
  draw->addSeparator();
  miDrawSetupDrawOption =
      Named(draw->addAction(QStringLiteral("&Setup Draw Option...")), "miDrawSetupDrawOption");

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  miViewDrawOptionBox =
      Named(view->addAction(QStringLiteral("Draw Option Box")), "miViewDrawOptionBox");
  miViewDrawOptionBox->setCheckable(true);
  miViewDrawOptionBox->setChecked(true);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  miAboutAboutPagette =
      Named(help->addAction(QStringLiteral("&About Pagette")), "miAboutAboutPagette");

  connect(miFilesOpen, &QAction::triggered, this, [this] { btFileOpenClick(OpenCommand::Open); });
  connect(miFilesClose, &QAction::triggered, this, &TMainForm::btFileCloseClick);
  connect(miFilesSaveAs, &QAction::triggered, this, &TMainForm::btSaveAsClick);
  connect(miFilesPrintSetup, &QAction::triggered, this, &TMainForm::btPrintSetupClick);
  connect(miFilesPrint, &QAction::triggered, this, &TMainForm::btPrintClick);
  connect(miFilesExit, &QAction::triggered, this, &TMainForm::ExitClick);
  connect(miDrawRedraw, &QAction::triggered, this,
          [this] { btFileOpenClick(OpenCommand::FullRedraw); });
  connect(miDrawNextPage, &QAction::triggered, this, &TMainForm::btNextPageClick);
  connect(miDrawPreviousPage, &QAction::triggered, this, &TMainForm::btPreviousPageClick);
  connect(miDrawSetupDrawOption, &QAction::triggered, this, &TMainForm::ShowDrawOptionBox);
  connect(miViewDrawOptionBox, &QAction::triggered, this, &TMainForm::miViewDrawOptionBoxClick);
  connect(miAboutAboutPagette, &QAction::triggered, this, &TMainForm::miAboutAboutPagetteClick);
}

void TMainForm::Start(const QStringList& arguments) {
  // The two windows side by side in the middle of the screen.
  CentreOnScreen(*this);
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

bool TMainForm::OpenStep(const QString& path) {
  const std::filesystem::path local = LocalPath(path);
  const PccOpenResult opened = ReadPccHeader(local);
  if (!opened.header) {
    const PagetteMessage message = OpenErrorMessage(opened, path);
    AppDialogs().ShowMessage(this, message.text, message.caption, MessageIcon::Error);
    return false;
  }
  ShowDrawOptionBox();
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

void TMainForm::FullRedraw() {
  const DrawSettings settings = DrawOptionBox->Settings();
  if (settings.KindCount() == 0) {
    const PagetteMessage message = NothingToDrawMessage();
    AppDialogs().ShowMessage(this, message.text, message.caption, MessageIcon::Warning);
    return;
  }
  BusyCursor busy;
  PH_ = printer_->height();
  PW_ = printer_->width();
  geometry_ = ComputePageGeometry(PH_, PW_, DrawOptionBox->Margins());
  settings_ = settings;
  pageCount_ = PageCount(file_->pcCount(), settings_.perPage);
  currentPage_ = 1;
  UpdatePageControls();
  PageRedraw();
}

void TMainForm::PageRedraw() {
  BusyCursor busy;
  const PageTarget target = PreviewTarget(geometry_, PH_, PW_);
  preview_ = BlankPreview(target);
  lbPrinNum->setText(
      PageCaption(ComponentsOfPage(currentPage_, file_->pcCount(), settings_.perPage)));
  // The page grows on the screen kind by kind.
  auto showPreview = [this] {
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
  if (pageCount_ == currentPage_ + 1) SetNextEnabled(true);
  btFileOpenClick(OpenCommand::PageRedraw);
}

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
  if (!loaded) {
    SetNextEnabled(false);
    SetPreviousEnabled(false);
  }
}

void TMainForm::btPrintSetupClick() {
  if (AppDialogs().ChoosePrinter(this, *printer_) && fileLoaded_)
    btFileOpenClick(OpenCommand::FullRedraw);
}

void TMainForm::btPrintClick() {
  if (!fileLoaded_ || pageCount_ < 1) return;
  printer_->setPrintRange(QPrinter::PageRange);
  printer_->setFromTo(1, pageCount_);
  if (!AppDialogs().ChoosePrinter(this, *printer_)) return;
  int from = 1, to = pageCount_;
  if (printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 0) {
    from = std::clamp(printer_->fromPage(), 1, pageCount_);
    to = std::clamp(printer_->toPage(), from, pageCount_);
  }
  // A PDF printer that the dialog left without a file: the user names one.
  const bool askedForFile =
      printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty();
  if (askedForFile) {
    const auto pdf = AppDialogs().SaveFileName(
        this, {.filter = QStringLiteral("PDF file(s)|*.pdf"), .overwritePrompt = true});
    if (!pdf) return;
    printer_->setOutputFileName(*pdf);
  }
  BusyCursor busy;
  printer_->setDocName(QString::fromLatin1(kPrintJobPrefix) + StatusPanel1->text());
  const LabelFonts fonts = DrawOptionBox->Fonts();
  const PrintOutcome outcome =
      PrintPages(*printer_, PageJob{*file_, settings_, geometry_, fonts}, from, to);
  if (askedForFile) printer_->setOutputFileName({});
  if (!outcome.begun) {
    AppDialogs().ShowMessage(this, QStringLiteral("The printing could not be started"),
                             QStringLiteral("Print Error"), MessageIcon::Error);
  } else if (!outcome.page.complete) {
    ReportUnread(outcome.page.unreadComponent);
  }
}

void TMainForm::btSaveAsClick() {
  if (!fileLoaded_) return;
  if (const auto path = AppDialogs().SaveFileName(this, kSaveDialog)) SaveAs(*path);
}

void TMainForm::SaveAs(const QString& chosen) {
  // The extension chooses the kind; a name without a known one gets ".pdf".
  QString path = chosen;
  const QString extension = Extension(path).toLower();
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
    if (RunModal(dialog) != QDialog::Accepted) return;
    dpi = dialog.intValue();
  }

  BusyCursor busy;
  const LabelFonts fonts = DrawOptionBox->Fonts();
  const PageJob job{*file_, settings_, geometry_, fonts};
  const std::filesystem::path local = LocalPath(path);
  const QString kind = Extension(path).toLower();
  bool written = true;
  PageOutcome outcome;
  if (kind == ".pdf") {
    std::string error;
    const PrintOutcome printed = WritePdfPages(local, job, 1, pageCount_, error);
    written = printed.begun;
    outcome = printed.page;
  } else {
    for (int p = 1; p <= pageCount_ && written && outcome.complete; ++p) {
      const std::filesystem::path page = PageFilePath(local, p, pageCount_);
      if (kind == ".png") {
        const PageImage image = RenderPageImage(job, p, dpi, PH_);
        outcome = image.outcome;
        written = !outcome.complete || SavePng(image.image, page);
      } else {
        const SvgOutcome svg = WriteSvgPage(page, job, p, PH_);
        outcome = svg.page;
        written = svg.written || !outcome.complete;
      }
    }
  }
  if (!written) {
    AppDialogs().ShowMessage(this, QStringLiteral("Cannot write %1").arg(path),
                             QStringLiteral("File Error"), MessageIcon::Error);
  } else if (!outcome.complete) {
    ReportUnread(outcome.unreadComponent);
  }
}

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

}  // namespace tellix
