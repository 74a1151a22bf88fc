#include "converter/main_form.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>

#include "converter/about_box.h"
#include "converter/harmonic_limits.h"
#include "converter/ini_dlg.h"
#include "converter/job_messages.h"
#include "converter/job_texts.h"
#include "converter/outline_displays.h"
#include "formats/chain_messages.h"
#include "ui/app_dialogs.h"

namespace tellix {
namespace {

std::filesystem::path LocalPath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TMainForm::TMainForm(const QString& chainFileArgument, ModalRunner runModal, QWidget* parent)
    : QMainWindow(parent), chainFileArgument_(chainFileArgument), runModal_(std::move(runModal)) {
  CreateControls();
  ConnectHandlers();
  // Keys reach the window before its controls.
  qApp->installEventFilter(this);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  MainFormCreate();
}

TMainForm::~TMainForm() {
  MainFormDestroy();
}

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

void TMainForm::MainFormCreate() {
  StartJob();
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
  runModal_(box);
}

bool TMainForm::StartJob() {
  ResetJobState();
  std::unique_ptr<TIniDlg> dialog = CreateIniDlg();
  do {
    if (runModal_(*dialog) != QDialog::Accepted) {
      EndProgram(1);
      return false;
    }
  } while (!OpenFiles(*dialog));
  harmonics_ = dialog->maxHarmonic();
  const NormMethod method = dialog->normMethod();
  const QString files = Text(
      FilePairText(dialog->chainFileName().toStdString(), dialog->nefFileName().toStdString()));
  dialog.reset();

  PrepareGrid(harmonics_);
  SetStatusPanels(files, Text(HarmonicNumberText(harmonics_)), kIdleStatusPanel);
  if (!job_->Allocate(method, harmonics_)) {
    ShowError(kInsufficientMemoryAtStartText, kMemoryAllocateErrorCaption);
    EndProgram(1);
    return false;
  }
  jobRunning_ = true;
  miOpenFile->setEnabled(false);
  DisableObjectControls();
  btStart->setVisible(true);
  btStart->setEnabled(true);
  return true;
}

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
  if (!chainFileArgument_.isEmpty() && QFileInfo::exists(chainFileArgument_))
    dialog->PresetChainFile(chainFileArgument_);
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
      ShowError(kCantOpenChcText, kFileErrorCaption);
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
  sgNef->setRowCount(harmonics);
  QStringList numbers;
  for (int n = 1; n <= harmonics; ++n) numbers << QString::number(n);
  sgNef->setVerticalHeaderLabels(numbers);
}

TMainForm::StepResult TMainForm::ConvertNextObject(bool starting) {
  const bool written = starting ? job_->WriteHeader() : !saveRequested_ || job_->WriteRecord();
  if (!written) return WriteFailed();

  const ChainReadResult read = job_->ReadNext();
  if (read == ChainReadResult::EndOfData) return StepResult::Completed;
  edDataName->setText(Text(job_->record().name));
  if (read != ChainReadResult::RecordRead) return ReadFailed(read);

  ShowChainCode();
  ++objectsRead_;
  ShowCounts();

  const NormalizeStatus status = job_->ConvertCurrent(
      defaultHalfTurn_, [this](const ChainGeometry& geometry, const HarmonicTable& raw) {
        DrawChainDisplay(pbChcEf->picture(), geometry, raw);
        pbChcEf->update();
      });
  if (status != NormalizeStatus::Done) return ConversionFailed(status);
  ShowNormalised();
  return StepResult::Shown;
}

TMainForm::StepResult TMainForm::ReadFailed(ChainReadResult result) {
  if (result == ChainReadResult::EmptyChain)
    ShowError(Text(EmptyChainText(job_->record().name)), kDataFormatErrorCaption);
  else
    ShowError(kChainTooLongText, kMemoryErrorCaption);
  return StepResult::Failed;
}

TMainForm::StepResult TMainForm::ConversionFailed(NormalizeStatus status) {
  const QString text = Text(NormalizeFailureText(status, job_->method(), job_->record().name));
  ShowError(text,
            status == NormalizeStatus::OutOfMemory ? kMemoryErrorCaption : kDataFormatErrorCaption);
  return StepResult::Failed;
}

TMainForm::StepResult TMainForm::WriteFailed() {
  ShowError(kCantWriteNefText, kFileErrorCaption);
  return StepResult::Failed;
}

void TMainForm::btStartClick() {
  FinishStep(ConvertNextObject(true), StepCause::Start);
}

void TMainForm::btSaveClick() {
  saveRequested_ = true;
  FinishStep(ConvertNextObject(false), StepCause::Save);
}

void TMainForm::btDiscardClick() {
  saveRequested_ = false;
  ++objectsDiscarded_;
  FinishStep(ConvertNextObject(false), StepCause::Discard);
}

// What follows a step depends on the button that made it: the first object
// shown brings up the object controls, and the end of the data after a
// Discard ends the job without a word.
void TMainForm::FinishStep(StepResult result, StepCause cause) {
  switch (result) {
    case StepResult::Shown:
      if (cause == StepCause::Start) ShowObjectControls();
      return;
    case StepResult::Completed:
      if (cause != StepCause::Discard)
        AppDialogs().ShowMessage(this, kJobCompletedText, kJobCompletedCaption,
                                 MessageIcon::Information);
      break;
    case StepResult::Failed:
      ShowError(kJobFailedText, kJobErrorCaption);
      break;
  }
  EndJob();
}

void TMainForm::ShowObjectControls() {
  btStart->setVisible(false);
  btStart->setEnabled(false);
  btSave->setEnabled(true);
  btSave->setFocus();
  btDiscard->setEnabled(true);
  btTurn->setEnabled(true);
  const bool byFirstHarmonic = job_->method() == NormMethod::FirstHarmonic;
  btDefault->setEnabled(byFirstHarmonic);
  for (QWidget* control : std::initializer_list<QWidget*>{btPTurn, btMTurn, sbPTurn, sbMTurn})
    control->setEnabled(!byFirstHarmonic);
}

// The controls that work on the object on screen.
void TMainForm::DisableObjectControls() {
  for (QWidget* control : std::initializer_list<QWidget*>{btDiscard, btPTurn, btMTurn, sbPTurn,
                                                          sbMTurn, btTurn, btSave, btDefault})
    control->setEnabled(false);
}

void TMainForm::EndJob() {
  job_.reset();
  DisableObjectControls();
  btStart->setVisible(true);
  btStart->setEnabled(false);
  pbChcEf->Fill(Qt::black);
  pbNef->Fill(Qt::black);
  edDataName->setText(kIdleDataName);
  mChainCode->setPlainText(kIdleChainCode);
  sgNef->clearContents();
  SetStatusPanels(kIdleFilePanel, kIdleHarmonicPanel, kIdleStatusPanel);
  jobRunning_ = false;
  miOpenFile->setEnabled(true);
}

void TMainForm::EndProgram(int code) {
  job_.reset();
  exitCode_ = code;
  emit programEnded(code);
}

void TMainForm::btTurnClick() {
  TurnHalfRound(job_->table());
  ShowNormalised();
}

void TMainForm::btPTurnClick() {
  Turn(turnSteps_.plus);
}

void TMainForm::btMTurnClick() {
  Turn(turnSteps_.minus);
}

// A turn that cannot be made leaves the table as it was, shown again.
void TMainForm::Turn(int degrees) {
  if (TurnStartingPoint(job_->table(), degrees) == NormalizeStatus::OutOfMemory)
    ShowError(kInsufficientMemoryText, kMemoryErrorCaption);
  ShowNormalised();
}

void TMainForm::sbPTurnUpClick() {
  turnSteps_.PlusUp();
  UpdateTurnCaptions();
}

void TMainForm::sbPTurnDownClick() {
  turnSteps_.PlusDown();
  UpdateTurnCaptions();
}

void TMainForm::sbMTurnUpClick() {
  turnSteps_.MinusUp();
  UpdateTurnCaptions();
}

void TMainForm::sbMTurnDownClick() {
  turnSteps_.MinusDown();
  UpdateTurnCaptions();
}

void TMainForm::btDefaultClick() {
  defaultHalfTurn_ = !defaultHalfTurn_;
  btDefault->setText(DefaultTurnCaption(defaultHalfTurn_));
}

// The keypad's 8 and 4 turn by the plus step, its 2 and 6 by the minus step.
// With NumLock off the keypad sends arrows, which do nothing here.
void TMainForm::MainFormOnKeyDown(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::KeypadModifier)) return;
  const int key = event.key();
  if ((key == Qt::Key_8 || key == Qt::Key_4) && btPTurn->isEnabled()) btPTurnClick();
  if ((key == Qt::Key_2 || key == Qt::Key_6) && btMTurn->isEnabled()) btMTurnClick();
}

// A key goes first to the focus widget (or to the window when none has the
// focus) and from there up through its parents; the window takes it once,
// where it arrives, and never consumes it.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* arrival = focus && isAncestorOf(focus) ? focus : this;
    if (watched == arrival) MainFormOnKeyDown(*static_cast<QKeyEvent*>(event));
  }
  return false;
}

void TMainForm::ShowChainCode() {
  const ChainRecord& record = job_->record();
  mChainCode->clear();
  mChainCode->appendPlainText(Text(ChainNumberLine(record.codes.size())));
  mChainCode->appendPlainText(Text(ChainCodeLine(record.codes)));
  mChainCode->moveCursor(QTextCursor::Start);
}

void TMainForm::ShowCounts() {
  statusPanels_[2]->setText(Text(ObjectCountsText(objectsRead_, objectsDiscarded_)));
}

// The coefficient grid and the right display, after every normalisation and turn.
void TMainForm::ShowNormalised() {
  const HarmonicTable& table = job_->table();
  for (int n = 1; n <= table.harmonics(); ++n) {
    const HarmonicRow& row = table[n];
    const double values[] = {row.a, row.b, row.c, row.d};
    for (int column = 0; column < 4; ++column)
      sgNef->setItem(n - 1, column, new QTableWidgetItem(Text(GridValueText(values[column]))));
  }
  DrawNefDisplay(pbNef->picture(), table);
  pbNef->update();
}

void TMainForm::UpdateTurnCaptions() {
  btPTurn->setText(Text(TurnCaption(turnSteps_.plus)));
  btMTurn->setText(Text(TurnCaption(turnSteps_.minus)));
}

void TMainForm::SetStatusPanels(const QString& files, const QString& harmonics,
                                const QString& status) {
  statusPanels_[0]->setText(files);
  statusPanels_[1]->setText(harmonics);
  statusPanels_[2]->setText(status);
}

void TMainForm::ShowError(const QString& text, const QString& caption) {
  AppDialogs().ShowMessage(this, text, caption, MessageIcon::Error);
}

}  // namespace tellix
