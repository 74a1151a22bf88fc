// The hand corrections of the starting point: the half turn, the degree
// turns with their steps, the default half turn and the keypad keys.
#include "converter/main_form.h"

#include <QApplication>
#include <QKeyEvent>

#include "converter/job_texts.h"
#include "converter/object_normalization.h"
#include "formats/chain_messages.h"

namespace tellix::harmonex {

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

void TMainForm::UpdateTurnCaptions() {
  btPTurn->setText(QString::fromStdString(TurnCaption(turnSteps_.plus)));
  btMTurn->setText(QString::fromStdString(TurnCaption(turnSteps_.minus)));
}

}  // namespace tellix::harmonex
