// The main window's controls, its bars and its menus.
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QStyle>
#include <QVBoxLayout>

#include "printing/main_form.h"
#include "printing/page_output.h"
#include "printing/pagette_messages.h"
#include "printing/preview_zoom.h"
#include "printing/program_identity.h"
#include "ui/file_drop.h"
#include "ui/standard_keys.h"
#include "ui/suite_icons.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::pagette {
namespace {

// The size of the window without its menu bar; the constructor adds the menu bar's height.
constexpr int kClientWidth = 434;
constexpr int kClientHeight = 369;
constexpr int kBarHeight = 41;
constexpr int kToolButtonSize = 33;
constexpr int kPageListWidth = 97;
constexpr int kPageCaptionPixels = 19;
// The first panel has this width fixed; the second takes it as a minimum and stretches.
constexpr int kStatusPanelWidths[] = {100, 50};
constexpr int kRefitDelayMs = 60;

// The height is fixed but the width is only a minimum, so that the Redraw button, which also
// carries a text, can grow wider than the square icon buttons.
QToolButton* ToolButton(QWidget* parent, const char* name, const QIcon& icon, const char* hint) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(icon);
  button->setToolTip(QString::fromLatin1(hint));
  button->setAutoRaise(true);
  button->setFixedHeight(kToolButtonSize);
  button->setMinimumWidth(kToolButtonSize);
  return button;
}

// Makes the printer whose page size FullRedraw() lays the pages out for, so it is needed even when
// nothing will ever be printed.
std::unique_ptr<QPrinter> LayoutPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // No printer: the pages are laid out for an A4 PDF, and printing writes one.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfResolution);
    // With A4 and zero margins the printer's width() and height() cover the whole sheet, and
    // margins come only from the option window.
    printer->setPageSize(QPageSize(kPdfPageSize));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
  return printer;
}

}  // namespace

// The order of the steps matters. The column layout must exist before the two bars, which add
// themselves through client->layout(). The tool bar and the menus must exist before the option
// window's handlers can run, as these change btDrawOptionBox and miViewDrawOptionBox.
// EnableControls() comes last because it touches buttons, actions and the page list from all of
// them.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), printer_(LayoutPrinter()) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(MainFormCaption(kIdentity));
  setFont(WindowFont());
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CreateToolBar(client);
  CreatePageBar(client);
  ScrollBox1 = Named(new QScrollArea(client), "ScrollBox1");
  Image1 = Named(new QLabel, "Image1");
  // Hidden until the first PageRedraw() gives it a picture; btFileCloseClick() hides it again.
  Image1->hide();
  // Image1 is created without a parent; the scroll area takes ownership of it here.
  ScrollBox1->setWidget(Image1);
  // The preview label lives inside the viewport, not directly in the scroll area, so the filter is
  // installed there.
  ScrollBox1->viewport()->installEventFilter(this);
  refit_ = new QTimer(this);
  // Starting a running single-shot timer begins its interval again, so starts that follow each
  // other in less than 60 ms end in one redraw.
  refit_->setSingleShot(true);
  refit_->setInterval(kRefitDelayMs);
  connect(refit_, &QTimer::timeout, this, [this] {
    // The file may have been closed while the timer ran. A loaded file may also have no pages yet,
    // when its full redraw stopped because no kind of contour was chosen; there is then no
    // geometry to draw with.
    if (fileLoaded_ && pageCount_ > 0) PageRedraw();
  });
  // The stretch of 1 gives the preview all the height that the two fixed bars leave.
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
  // These handlers keep the button and the menu tick in step with the window however it was shown
  // or closed, including by its own close button. The tool button is enabled only while the window
  // is closed, so in practice it only opens it, although its slot can do both.
  DrawOptionBox->SetShowHandlers(
      [this] {  // DrawOptionBoxShow
        btDrawOptionBox->setEnabled(false);
        miViewDrawOptionBox->setChecked(true);
      },
      [this] {  // DrawOptionBoxClose
        btDrawOptionBox->setEnabled(true);
        miViewDrawOptionBox->setChecked(false);
      });
  // resize() sets the size of the whole main window, menu bar included, so its height is added to
  // keep the rest at 369 pixels.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

  // Only paths with the .pcc extension are accepted. When several are dropped together, the first
  // is opened and the others are ignored.
  AcceptFileDrops(
      *this, [](const QString& path) { return HasExtension(path, {QLatin1String(kPccExtension)}); },
      [this](const QStringList& paths) { OpenDropped(paths.first()); });

  // MainFormCreate
  currentPage_ = 1;
  EnableControls();
}

TMainForm::~TMainForm() = default;

// Builds the upper bar. It relies on the column layout of `client` being there already, and it
// stands above the page bar because the constructor calls it first.
void TMainForm::CreateToolBar(QWidget* client) {
  auto* bar = Named(new QFrame(client), "ToolBar");
  bar->setFixedHeight(kBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  btFileOpen = ToolButton(bar, "btFileOpen", SuiteIconOf(SuiteIcon::Open), "Open File");
  btFileClose = ToolButton(bar, "btFileClose", SuiteIconOf(SuiteIcon::Close), "Close File");
  btSaveAs = ToolButton(bar, "btSaveAs", SuiteIconOf(SuiteIcon::Save), "Save Image As...");
  btPrint = ToolButton(bar, "btPrint", SuiteIconOf(SuiteIcon::Print), "Print");
  btPrintSetup = ToolButton(bar, "btPrintSetup", SuiteIconOf(SuiteIcon::PrintSetup), "Print Setup");
  btDrawOptionBox =
      ToolButton(bar, "btDrawOptionBox", SuiteIconOf(SuiteIcon::Options), "Show Draw Option Box");
  btRedraw = ToolButton(bar, "btRedraw", SuiteIconOf(SuiteIcon::Redraw), "Redraw Pages");
  btRedraw->setText(QStringLiteral("Redraw"));
  btRedraw->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The order of this list is the order of the buttons from left to right.
  for (QToolButton* button :
       {btFileOpen, btFileClose, btSaveAs, btPrint, btPrintSetup, btDrawOptionBox, btRedraw})
    row->addWidget(button);
  // The empty stretch takes the spare width and keeps the buttons together at the left.
  row->addStretch(1);
  client->layout()->addWidget(bar);

  // clicked() passes a bool, while btFileOpenClick() wants a command, so Open and Redraw go
  // through lambdas. The other slots take no argument and can be connected directly.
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
  // Without this a plain child frame doesn't paint its background, and the palette colour set
  // below would not show.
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
  btPreviousPage =
      ToolButton(Panel1, "btPreviousPage", SuiteIconOf(SuiteIcon::Previous), "Previouw Page");
  btNextPage = ToolButton(Panel1, "btNextPage", SuiteIconOf(SuiteIcon::Next), "Next Page");
  row->addWidget(lbPrinNum);
  row->addWidget(lbFileName);
  // Keeps the captions at the left and pushes the zoom list, the page list and the two page
  // buttons to the right.
  row->addStretch(1);
  cobZoom = Named(new QComboBox(Panel1), "cobZoom");
  cobZoom->addItems(PreviewZoomItems());
  // Selecting from the program doesn't emit activated(), so this sets the starting zoom without
  // asking for a redraw.
  cobZoom->setCurrentIndex(DefaultPreviewZoom());
  cobZoom->setToolTip(QStringLiteral("Zoom (Ctrl with the mouse wheel)"));
  row->addWidget(cobZoom);
  row->addWidget(cobPageNum);
  row->addWidget(btPreviousPage);
  row->addWidget(btNextPage);
  client->layout()->addWidget(Panel1);

  // Only a pick by the user changes the page; selecting from the program does not.
  connect(cobPageNum, &QComboBox::activated, this, &TMainForm::cobPageNumChange);
  connect(cobZoom, &QComboBox::activated, this, &TMainForm::cobZoomChange);
  connect(btPreviousPage, &QToolButton::clicked, this, &TMainForm::btPreviousPageClick);
  connect(btNextPage, &QToolButton::clicked, this, &TMainForm::btNextPageClick);
}

// Each menu owns the actions it creates; the members only point to them, so that other methods can
// enable or tick them. The commands lead to the same methods as the tool buttons, which keeps the
// two ways in alike.
void TMainForm::CreateMenus() {
  QMenu* files = menuBar()->addMenu(QStringLiteral("&Files"));
  miFilesOpen = Named(files->addAction(QStringLiteral("&Open")), "miFilesOpen");
  miFilesOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  miFilesClose = Named(files->addAction(QStringLiteral("&Close")), "miFilesClose");
  // Ctrl+C closes the file here and Ctrl+X below leaves the program; neither has its usual
  // clipboard meaning in this window.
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
  // Must follow setShortcut(), which replaces all the shortcuts of an action and would drop a key
  // added before it.
  AddStandardKey(miFilesExit, UsualCommand::Quit);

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
  // Ticked in advance, since Start() shows the option window along with the main one. setChecked()
  // doesn't emit triggered(), so the tick can be set from code without toggling the window.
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
  // This command only ever shows the option window, whereas the one in the View menu shows or
  // closes it.
  connect(miDrawSetupDrawOption, &QAction::triggered, this, &TMainForm::ShowDrawOptionBox);
  connect(miViewDrawOptionBox, &QAction::triggered, this, &TMainForm::miViewDrawOptionBoxClick);
  connect(miAboutAboutPagette, &QAction::triggered, this, &TMainForm::miAboutAboutPagetteClick);
}

}  // namespace tellix::pagette
