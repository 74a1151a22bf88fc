// One step of the job: the next object read, converted and shown, and what
// the buttons that make a step do with its result.
#include "converter/main_form.h"

#include <QString>

#include "converter/job_messages.h"
#include "converter/job_texts.h"
#include "converter/outline_displays.h"
#include "formats/chain_messages.h"
#include "formats/harmonic_ellipse.h"
#include "ui/app_dialogs.h"

namespace tellix::harmonex {

TMainForm::StepResult TMainForm::ConvertNextObject(bool starting) {
  const bool written = starting ? job_->WriteHeader() : !saveRequested_ || job_->WriteRecord();
  if (!written) return WriteFailed();

  const ChainReadResult read = job_->ReadNext();
  if (read == ChainReadResult::EndOfData) return StepResult::Completed;
  edDataName->setText(QString::fromStdString(job_->record().name));
  if (read != ChainReadResult::RecordRead) return ReadFailed(read);

  ShowChainCode();
  ++objectsRead_;
  ShowCounts();

  const NormalizeStatus status = job_->ConvertCurrent(
      defaultHalfTurn_, [this](const ChainGeometry& geometry, const HarmonicTable& raw) {
        shownChain_.emplace(ShownChain{geometry, raw});
        DrawChainDisplay(pbChcEf->picture(), geometry, raw);
        pbChcEf->update();
      });
  if (status != NormalizeStatus::Done) return ConversionFailed(status);
  ShowNormalised();
  ShowOrientationCheck();
  return StepResult::Shown;
}

TMainForm::StepResult TMainForm::ReadFailed(ChainReadResult result) {
  if (result == ChainReadResult::ReadError)
    ShowError(kCantOpenChcText, kFileErrorCaption);
  else if (result == ChainReadResult::EmptyChain)
    ShowError(QString::fromStdString(EmptyChainText(job_->record().name)), kDataFormatErrorCaption);
  else
    ShowError(kChainTooLongText, kMemoryErrorCaption);
  return StepResult::Failed;
}

TMainForm::StepResult TMainForm::ConversionFailed(NormalizeStatus status) {
  const QString text =
      QString::fromStdString(NormalizeFailureText(status, job_->method(), job_->record().name));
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

void TMainForm::ShowChainCode() {
  const ChainRecord& record = job_->record();
  mChainCode->clear();
  mChainCode->appendPlainText(QString::fromStdString(ChainNumberLine(record.codes.size())));
  mChainCode->appendPlainText(QString::fromStdString(ChainCodeLine(record.codes)));
  mChainCode->moveCursor(QTextCursor::Start);
}

void TMainForm::ShowCounts() {
  statusPanels_[2]->setText(
      QString::fromStdString(ObjectCountsText(objectsRead_, objectsDiscarded_)));
}

// A nearly circular first harmonic leaves the orientation to small details:
// the status panel says so beside the counts.
void TMainForm::ShowOrientationCheck() {
  const AmbiguousOrientationNote note = AmbiguousOrientation(job_->table()[1]);
  statusPanels_[2]->setToolTip(QString::fromStdString(note.detail));
  if (!note.mark.empty())
    statusPanels_[2]->setText(statusPanels_[2]->text() + "   " + QString::fromStdString(note.mark));
}

// The coefficient grid and the right display, after every normalisation and turn.
void TMainForm::ShowNormalised() {
  const HarmonicTable& table = job_->table();
  for (int n = 1; n <= table.harmonics(); ++n) {
    const HarmonicRow& row = table[n];
    const double values[] = {row.a, row.b, row.c, row.d};
    for (int column = 0; column < 4; ++column)
      sgNef->setItem(n - 1, column,
                     new QTableWidgetItem(QString::fromStdString(GridValueText(values[column]))));
  }
  shownNormalised_.emplace(table);
  DrawNefDisplay(pbNef->picture(), table);
  pbNef->update();
}

}  // namespace tellix::harmonex
