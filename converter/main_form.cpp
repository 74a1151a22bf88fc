/*
 * Carries the window from one conversion job to the next. StartJob repeats the start-up dialog
 * until OpenFiles succeeds, then allocates the buffers and enables Start; EndJob puts the window
 * back to idle, so that Open File can begin another job. EndProgram is the way out after Exit,
 * Cancel or a failed allocation. job_ owns both files, so resetting it closes them, and
 * jobRunning_ and the enabled state of miOpenFile change together to keep a second job from
 * starting over a running one.
 */
#include "converter/main_form.h"

#include <QApplication>
#include <QFileInfo>

#include <iostream>

#include "converter/ini_dlg.h"
#include "converter/job_messages.h"
#include "converter/job_texts.h"
#include "converter/outline_displays.h"
#include "converter/program_identity.h"
#include "formats/files/open_failure.h"
#include "formats/harmonic_limits.h"
#include "ui/app_dialogs.h"
#include "ui/file_drop.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"
#include "ui/program_options.h"
#include "ui/window_layout.h"

namespace tellix::harmonex {
// MainFormCreate comes last because it runs a whole job start, dialog included, which uses the
// controls, connections and displays set up before it.
TMainForm::TMainForm(const QString& chainFileArgument, QWidget* parent)
    : QMainWindow(parent), chainFileArgument_(chainFileArgument) {
  CreateControls();
  ConnectHandlers();
  // The displays redraw from the stored shapes, not from the job; with nothing stored the callback
  // draws nothing.
  pbChcEf->SetRedraw([this] {
    if (shownChain_) DrawChainDisplay(pbChcEf->picture(), shownChain_->geometry, shownChain_->raw);
  });
  pbNef->SetRedraw([this] {
    if (shownNormalised_) DrawNefDisplay(pbNef->picture(), *shownNormalised_);
  });
  // A chain code file dropped on the window is proposed as the argument is.
  AcceptFileDrops(
      *this, [](const QString& path) { return HasExtension(path, {".chc"}); },
      [this](const QStringList& paths) {
        // Open File is disabled while a job runs, so a drop is ignored then. Of several dropped
        // files the first is taken, and it stays the proposal for later jobs as well.
        if (!miOpenFile->isEnabled()) return;
        chainFileArgument_ = paths.first();
        miOpenFileClick();
      });
  // Keys reach the window before its controls.
  qApp->installEventFilter(this);
  // The menu bar's height is known once the window has its size.
  adjustSize();
  CentreOnScreen(*this);
  MainFormCreate();
}

TMainForm::~TMainForm() {
  MainFormDestroy();
}

// Needs the controls to exist and must run once: a second run would make every click act twice.
void TMainForm::ConnectHandlers() {
  connect(miOpenFile, &QAction::triggered, this, &TMainForm::miOpenFileClick);
  connect(miExit, &QAction::triggered, this, &TMainForm::miExitClick);
  connect(miAbout, &QAction::triggered, this, &TMainForm::miAboutClick);
  connect(btStart, &QPushButton::clicked, this, &TMainForm::btStartClick);
  connect(btSave, &QPushButton::clicked, this, &TMainForm::btSaveClick);
  connect(btDiscard, &QPushButton::clicked, this, &TMainForm::btDiscardClick);
  connect(btTurn, &QPushButton::clicked, this, &TMainForm::btTurnClick);
  connect(btPTurn, &QPushButton::clicked, this, &TMainForm::btPTurnClick);
  connect(btMTurn, &QPushButton::clicked, this, &TMainForm::btMTurnClick);
  connect(sbPTurn, &SpinButton::upClick, this, &TMainForm::sbPTurnUpClick);
  connect(sbPTurn, &SpinButton::downClick, this, &TMainForm::sbPTurnDownClick);
  connect(sbMTurn, &SpinButton::upClick, this, &TMainForm::sbMTurnUpClick);
  connect(sbMTurn, &SpinButton::downClick, this, &TMainForm::sbMTurnDownClick);
  connect(btDefault, &QPushButton::clicked, this, &TMainForm::btDefaultClick);
}

// The first job starts with Start !! focused, as every later one does.
void TMainForm::MainFormCreate() {
  // On false exitCode_ is already set; nothing is connected to programEnded yet, so main reads the
  // code instead.
  if (StartJob()) btStart->setFocus();
}

void TMainForm::MainFormDestroy() {
  job_.reset();
}

void TMainForm::miOpenFileClick() {
  if (!StartJob()) return;
  btStart->setEnabled(true);
  btStart->setFocus();
}

void TMainForm::miExitClick() {
  if (jobRunning_ &&
      AppDialogs().ShowMessage(this, kExitRunningJobText, kConfirmationCaption,
                               MessageIcon::Warning, MessageButtons::OkCancel) != MessageAnswer::Ok)
    return;
  EndProgram(0);
}

void TMainForm::miAboutClick() {
  TAboutBox box(this);
  RunModal(box);
}

// Cancel ends the program for a later job too, not just for the first. The same dialog is shown
// again after a failed open, so the user's entries survive the retry. Its values are copied out
// before it is destroyed.
bool TMainForm::StartJob() {
  ResetJobState();
  std::unique_ptr<TIniDlg> dialog = CreateIniDlg();
  do {
    if (RunModal(*dialog) != QDialog::Accepted) {
      EndProgram(1);
      return false;
    }
  } while (!OpenFiles(*dialog));
  harmonics_ = dialog->maxHarmonic();
  const NormMethod method = dialog->normMethod();
  const QString files = QString::fromStdString(
      FilePairText(dialog->chainFileName().toStdString(), dialog->nefFileName().toStdString()));
  dialog.reset();

  PrepareGrid(harmonics_);
  SetStatusPanels(files, QString::fromStdString(HarmonicNumberText(harmonics_)), kIdleStatusPanel);
  if (!job_->Allocate(method, harmonics_)) {
    ShowError(kInsufficientMemoryAtStartText, kMemoryAllocateErrorCaption);
    EndProgram(1);
    return false;
  }
  // From here on Exit asks for confirmation. Setting this after the allocation means a job that
  // never got its buffers does not count as running.
  jobRunning_ = true;
  miOpenFile->setEnabled(false);
  DisableObjectControls();
  btStart->setVisible(true);
  btStart->setEnabled(true);
  return true;
}

// Must run before CreateIniDlg, which puts harmonics_ in the box: each job therefore starts from
// the default number, not from the previous job's.
void TMainForm::ResetJobState() {
  job_.reset();
  harmonics_ = kDefaultMaxHarmonic;
  objectsRead_ = 0;
  objectsDiscarded_ = 0;
  saveRequested_ = false;
  defaultHalfTurn_ = false;
  turnSteps_ = TurnSteps();
  UpdateTurnCaptions();
  btDefault->setText(DefaultTurnCaption(false));
}

std::unique_ptr<TIniDlg> TMainForm::CreateIniDlg() {
  auto dialog = std::make_unique<TIniDlg>(this);
  // An empty argument, a folder or a missing file is no regular file, so the dialog then opens
  // without a proposal.
  if (QFileInfo(chainFileArgument_).isFile()) dialog->PresetChainFile(chainFileArgument_);
  dialog->seMaxHarm->setValue(harmonics_);
  return dialog;
}

// Opens both files of the dialog into job_; on failure says why, and the
// dialog is to be shown again.
bool TMainForm::OpenFiles(const TIniDlg& dialog) {
  switch (ConversionJob::Open(LocalPath(dialog.chainFileName()), LocalPath(dialog.nefFileName()),
                              job_)) {
    case ConversionJob::OpenResult::Opened:
      return true;
    case ConversionJob::OpenResult::ChainFileFailed:
      ShowChainFileFailure(dialog.chainFileName());
      return false;
    case ConversionJob::OpenResult::SameFile:
      ShowError(kNefIsChcText, kFileErrorCaption);
      return false;
    case ConversionJob::OpenResult::NefFileFailed:
      ShowError(kCantOpenNefText, kFileErrorCaption);
      return false;
  }
  return false;
}

void TMainForm::PrepareGrid(int harmonics) {
  sgNef->clearContents();
  // The row count is set before the labels, since labels beyond the last row are dropped. Row 0
  // carries "1", so harmonic n stands in row n - 1.
  sgNef->setRowCount(harmonics);
  QStringList numbers;
  for (int n = 1; n <= harmonics; ++n) numbers << QString::number(n);
  sgNef->setVerticalHeaderLabels(numbers);
}

void TMainForm::EndJob() {
  job_.reset();
  DisableObjectControls();
  btStart->setVisible(true);
  btStart->setEnabled(false);
  // The stored shapes go before the black fill; otherwise the next redraw would bring the old
  // outlines back.
  shownChain_.reset();
  shownNormalised_.reset();
  pbChcEf->Fill(Qt::black);
  pbNef->Fill(Qt::black);
  edDataName->setText(kIdleDataName);
  mChainCode->setPlainText(kIdleChainCode);
  sgNef->clearContents();
  SetStatusPanels(kIdleFilePanel, kIdleHarmonicPanel, kIdleStatusPanel);
  jobRunning_ = false;
  miOpenFile->setEnabled(true);
}

// The code is stored before the signal, so it can be read whether or not anyone listens. The files
// are closed by then.
void TMainForm::EndProgram(int code) {
  job_.reset();
  exitCode_ = code;
  emit programEnded(code);
}

void TMainForm::SetStatusPanels(const QString& files, const QString& harmonics,
                                const QString& status) {
  statusPanels_[0]->setText(files);
  statusPanels_[1]->setText(harmonics);
  statusPanels_[2]->setText(status);
}

// The window's message, and the system's reason beside it: on the status
// bar and on the error stream of a program started from a terminal.
void TMainForm::ShowChainFileFailure(const QString& fileName) {
  const std::filesystem::path path = LocalPath(fileName);
  const std::string reason = OpenFailureReason(path);
  // Written before the message box opens, and kept until the next successful start resets the
  // panel. During the first start the window is still hidden, so the box and the error stream
  // carry the news.
  statusPanels_[2]->setText(QFileInfo(fileName).fileName() + ": " + QString::fromStdString(reason));
  std::cerr << kHarmonexProgram.name << ": " << path.string() << ": " << reason << "\n";
  ShowError(kCantOpenChcText, kFileErrorCaption);
}

void TMainForm::ShowError(const QString& text, const QString& caption) {
  AppDialogs().ShowMessage(this, text, caption, MessageIcon::Error);
}

}  // namespace tellix::harmonex
