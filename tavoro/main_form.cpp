/*
 * Builds the toolbar window and turns clicks, menu choices and dropped files into changes of three
 * flags: NEF file open, result loaded, result read to its end. ApplyEnabling derives from these
 * flags which buttons and menu items can be used, so code that changes a flag must call it
 * afterwards. Opening a NEF file shows its information window under this one; closing takes down
 * both owned windows and clears the flags.
 */
#include "tavoro/main_form.h"

#include <QLayout>
#include <QMenuBar>
#include <QStyle>

#include "formats/file_kind.h"
#include "tavoro/command_enabling.h"
#include "tavoro/file_names.h"
#include "tavoro/program_identity.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/file_drop.h"
#include "ui/file_names.h"
#include "ui/fixed_window.h"
#include "ui/modal_dialog.h"
#include "ui/standard_keys.h"
#include "ui/start_program.h"
#include "ui/suite_icons.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {
namespace {

constexpr int kClientWidth = 453;
// A button of 34 pixels with 2 above and 2 below.
constexpr int kClientHeight = 38;
constexpr int kButtonSize = 34;
constexpr QPoint kDesignedPlace(200, 150);
constexpr int kGlyphSize = 24;

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    // A fixed single border.
    : QMainWindow(parent, FixedWindowFlags(Qt::Window)), viewerPath_(kDefaultViewer) {
  CreateControls();
  ConnectHandlers();
  // The filter goes by extension only; whether a file can be taken at that moment is decided in
  // TakeDroppedFiles.
  AcceptFileDrops(
      *this,
      [](const QString& path) {
        return HasExtension(path, {".nef", ".pcr"});
      },
      [this](const QStringList& paths) { TakeDroppedFiles(paths); });
  // Needs the controls to exist. With all flags still false it leaves Open and Load enabled and
  // disables Close, the analysis and the result commands.
  ApplyEnabling();
}

// Members are destroyed before the QObject base, so the NEF window is deleted by its unique_ptr
// and has left the child list by the time the base deletes the remaining children.
TMainForm::~TMainForm() = default;

void TMainForm::CreateControls() {
  setWindowTitle(MainFormCaption(kIdentity));
  setFont(WindowFont());
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  int x = 4;
  // Each call places its button at x and moves x on, so the order of the calls below is the order
  // on the toolbar: btOpen stands at 4, btClose at 40.
  auto button = [&](const char* name, SuiteIcon icon, const char* hint) {
    auto* b = Placed(new QToolButton(client), name, QRect(x, 2, kButtonSize, kButtonSize));
    b->setIcon(SuiteIconOf(icon));
    b->setIconSize(QSize(kGlyphSize, kGlyphSize));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    x += kButtonSize + 2;
    return b;
  };
  // Advances the same x: after the first two buttons it is 76, the line stands at 80 and the next
  // button at 90.
  auto bevel = [&](const char* name) {
    auto* b = Placed(new QFrame(client), name, QRect(x + 4, 2, 2, kButtonSize));
    b->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    x += 14;
    return b;
  };
  btOpen = button("btOpen", SuiteIcon::Open, "Open NEF File");
  btClose = button("btClose", SuiteIcon::Close, "Close Whole Files");
  Bevel1 = bevel("Bevel1");
  btPCRLoad = button("btPCRLoad", SuiteIcon::OpenResult, "Load PCA Result File");
  btReport = button("btReport", SuiteIcon::Report, "Make PCA Report");
  Bevel2 = bevel("Bevel2");
  btAnalTavoro = button("btAnalTavoro", SuiteIcon::Pca, "Principal Component Analysis");
  btAnalCalcScore =
      button("btAnalCalcScore", SuiteIcon::Scores, "Calculate Principal Components Scores");
  btAnalRecCont =
      button("btAnalRecCont", SuiteIcon::Contours, "Reconstruct Principal Component Contours");
  Bevel3 = bevel("Bevel3");
  btViewerOption = button("btViewerOption", SuiteIcon::Viewer, "Viewer Option");

  QMenu* files = menuBar()->addMenu("&Files");
  miFileOpen = Named(files->addAction("&Open Nef File"), "miFileOpen");
  miFileOpen->setShortcut(QKeySequence("Ctrl+O"));
  miFileLoad = Named(files->addAction("&Load PCA Result File"), "miFileLoad");
  miFileLoad->setShortcut(QKeySequence("Ctrl+L"));
  miFileClose = Named(files->addAction("&Close Whole Files"), "miFileClose");
  miFileClose->setShortcut(QKeySequence("Ctrl+C"));
  files->addSeparator();
  miFileSaveReport = Named(files->addAction("&Save Report"), "miFileSaveReport");
  miFileSaveReport->setShortcut(QKeySequence("Ctrl+S"));
  files->addSeparator();
  miFileExit = Named(files->addAction("E&xit"), "miFileExit");
  miFileExit->setShortcut(QKeySequence("Ctrl+X"));
  AddStandardKey(miFileExit, UsualCommand::Quit);
  miEditReport = Named(menuBar()->addMenu("&Edit")->addAction("&Make Report"), "miEditReport");
  QMenu* analysis = menuBar()->addMenu("&Analysis");
  miAnalysisPca = Named(analysis->addAction("&Principal Component Analysis"), "miAnalysisPca");
  miAnalysisScore = Named(analysis->addAction("&Calculate Prin Score"), "miAnalysisScore");
  miAnalysisContour = Named(analysis->addAction("&Reconstruct Contour"), "miAnalysisContour");
  miOptionViewer = Named(menuBar()->addMenu("&Options")->addAction("&Viewer"), "miOptionViewer");
  miHelpAbout = Named(menuBar()->addMenu("&Help")->addAction("&About"), "miHelpAbout");

  // Holds the window at the size its layout asks for, menu bar and fixed client area together, so
  // the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(kDesignedPlace);
}

void TMainForm::ConnectHandlers() {
  // One row ties a button and its menu item to the same handler, so the two cannot drift apart. A
  // new command needs a row here and, if it depends on the open files, one in ApplyEnabling.
  const struct {
    QToolButton* button;
    QAction* item;
    void (TMainForm::*handler)();
  } commands[] = {
      {btOpen, miFileOpen, &TMainForm::btOpenClick},
      {btClose, miFileClose, &TMainForm::btCloseClick},
      {btPCRLoad, miFileLoad, &TMainForm::btPCRLoadClick},
      {btReport, miEditReport, &TMainForm::btReportClick},
      {btAnalTavoro, miAnalysisPca, &TMainForm::btAnalTavoroClick},
      {btAnalCalcScore, miAnalysisScore, &TMainForm::btAnalCalcScoreClick},
      {btAnalRecCont, miAnalysisContour, &TMainForm::btAnalRecContClick},
      {btViewerOption, miOptionViewer, &TMainForm::btViewerOptionClick},
  };
  for (const auto& command : commands) {
    connect(command.button, &QToolButton::clicked, this, command.handler);
    connect(command.item, &QAction::triggered, this, command.handler);
  }
  // Save Report does what Make Report does; Exit ends the program.
  connect(miFileSaveReport, &QAction::triggered, this, &TMainForm::btReportClick);
  connect(miFileExit, &QAction::triggered, this, &QWidget::close);
  connect(miHelpAbout, &QAction::triggered, this, &TMainForm::miHelpAboutClick);
}

void TMainForm::ApplyEnabling() {
  const CommandEnabling on = EnablingFor(nefOpen_, resultLoaded_, resultWhole_);
  // Viewer, Exit and About have no row and so stay enabled in every state. With a NEF file open
  // and a result only partly read, Close and the analysis are enabled, while Open, Load and the
  // result commands are not.
  const struct {
    bool enabled;
    QToolButton* button;
    std::initializer_list<QAction*> items;
  } commands[] = {
      {on.open, btOpen, {miFileOpen}},
      {on.close, btClose, {miFileClose}},
      {on.load, btPCRLoad, {miFileLoad}},
      {on.analysis, btAnalTavoro, {miAnalysisPca}},
      {on.results, btReport, {miEditReport, miFileSaveReport}},
      {on.results, btAnalCalcScore, {miAnalysisScore}},
      {on.results, btAnalRecCont, {miAnalysisContour}},
  };
  for (const auto& command : commands) {
    command.button->setEnabled(command.enabled);
    for (QAction* item : command.items) item->setEnabled(command.enabled);
  }
}

void TMainForm::btOpenClick() {
  const auto chosen = AppDialogs().OpenFileName(this, {.filter = kNefFilter, .mustExist = true});
  // Without a chosen name the state stays as it was.
  if (chosen) OpenNef(*chosen);
}

void TMainForm::OpenFile(const QString& path) {
  // The kind found by SniffFileKind decides here, not the extension as for dropped files. The
  // enabling is not consulted, so the caller must pick a moment when the file may be opened.
  if (SniffFileKind(LocalPath(path)) == FileKind::PcaResult)
    LoadResult(path);
  else
    OpenNef(path);
}

void TMainForm::OpenNef(const QString& path) {
  nefPath_ = path;
  nefOpen_ = true;
  // The window has two ties: this form as its parent and the unique_ptr as its owner. A window
  // still held would be deleted at once by this assignment, so callers open a file only when none
  // is open.
  nefInfForm_ = std::make_unique<TNefInfForm>(nefPath_, this);
  // The window's own close request takes the same path as the Close command, which also closes the
  // result.
  connect(nefInfForm_.get(), &TNefInfForm::closeRequested, this, &TMainForm::btCloseClick);
  PlaceBelow(*nefInfForm_, 0);
  nefInfForm_->show();
  ApplyEnabling();
}

// A dropped .nef file opens and a .pcr file loads, each when its command is
// enabled, in the drag's order; an open NEF file disables both.
void TMainForm::TakeDroppedFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    // The buttons are asked again for each file, because OpenNef updates them. Dropping a.nef and
    // then r.pcr opens the first and skips the second.
    if (HasExtension(path, {".nef"}) && btOpen->isEnabled())
      OpenNef(path);
    else if (HasExtension(path, {".pcr"}) && btPCRLoad->isEnabled())
      LoadResult(path);
  }
}

void TMainForm::btCloseClick() {
  // OpenNef sets the flag and the window together, so a true flag means there is a window to
  // release.
  if (nefOpen_) {
    nefOpen_ = false;
    // The command may come from the window's own close box, inside its
    // event handler: it goes once that handler has returned.
    TNefInfForm* form = nefInfForm_.release();
    // Hidden at once, as the deletion waits for the event loop; nefInfForm() is already null by
    // now.
    form->hide();
    form->deleteLater();
  }
  // Does nothing when no result window exists.
  tavoroInfForm_.reset();
  resultLoaded_ = false;
  resultWhole_ = false;
  ApplyEnabling();
}

void TMainForm::miHelpAboutClick() {
  TAboutBox about(this);
  RunModal(about);
}

void TMainForm::PlaceBelow(QWidget& window, int leftOffset) {
  const QRect frame = frameGeometry();
  // QRect::bottom() is top + height - 1, so one more is the first free row: a frame at 150 with
  // height 100 has its bottom at 249, and the window goes to 250.
  window.move(frame.left() + leftOffset, frame.bottom() + 1);
}

void TMainForm::ShowError(const QString& text, const QString& caption) {
  AppDialogs().ShowMessage(this, text, caption, MessageIcon::Error);
}

void TMainForm::StartViewer(const QString& path) {
  if (!useViewer_) return;
  // The viewer's path is copied into the callback, so the message names the program that was tried
  // even if the option changes before the callback runs.
  StartHandingOn(viewerPath_, {path}, this, [this, viewer = viewerPath_, path](const QString& why) {
    // The three values go in by one arg call, which fills the places in a single pass; chained
    // calls would replace a "%2" that happens to be part of a path.
    ShowError(QString(kViewerFailedText).arg(viewer, path, why), kViewerFailedCaption);
  });
}

}  // namespace tellix::tavoro
