// The analysis run and the loading of a result file.
#include "pca/request_run.h"
#include "pca/tavoro_messages.h"
#include "tavoro/calc_dlg.h"
#include "tavoro/file_names.h"
#include "tavoro/main_form.h"
#include "tavoro/tavoro_dlg.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/busy_cursor.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"

namespace tellix::tavoro {

// Choices stay in locals until the dialogs are accepted and the result name has passed its check;
// the members are then set together, because RunAnalysis builds its request from them and takes no
// arguments. nefInfForm_ has to exist here: it is read without a test.
void TMainForm::btAnalTavoroClick() {
  int analysedHarmonics = 0;
  std::array<bool, 4> letters{};
  {
    TTavoroDlg dialog(nefPath_, nefInfForm_->seNumHarm->value(), this);
    if (RunModal(dialog) != QDialog::Accepted) return;
    analysedHarmonics = dialog.seNumAnalHarm->value();
    letters = dialog.LetterTicks();
  }
  const auto chosen =
      AppDialogs().SaveFileName(this, {.filter = kResultFilter,
                                       .fileName = WithExtension(nefPath_, kResultExtension),
                                       .overwritePrompt = true,
                                       .defaultSuffix = kResultExtension});
  if (!chosen) return;
  // The extension goes on before the comparison below, so that the check sees the name that will
  // be written.
  const QString resultPath = WithDefaultExtension(*chosen, kResultExtension);
  // The analysis would replace the file it reads: the command stops with
  // every setting and the result shown as they were.
  if (IsSameFile(resultPath, nefPath_)) {
    ShowError(QString(kResultIsNefText).arg(resultPath), kFileErrorCaption);
    return;
  }
  resultPath_ = resultPath;
  harmonics_ = nefInfForm_->seNumHarm->value();
  analysedHarmonics_ = analysedHarmonics;
  letters_ = letters;
  // A correlation result loaded earlier leaves covariance_ false; setting it here makes
  // RunAnalysis ask for correlation = false.
  covariance_ = true;

  const bool done = RunAnalysis();
  // resultPath_ and the harmonic counts already describe the failed run, so a window from an
  // earlier result would no longer agree with them; it is dropped and both flags are cleared.
  if (!done) {
    resultLoaded_ = false;
    resultWhole_ = false;
    tavoroInfForm_.reset();
  } else {
    if (!tavoroInfForm_) tavoroInfForm_ = std::make_unique<TTavoroInfForm>(this);
    resultLoaded_ = true;
    LoadIntoResultWindow();
    PlaceBelow(*tavoroInfForm_, nefInfForm_->frameGeometry().width());
    tavoroInfForm_->show();
  }
  ApplyEnabling();
}

// Writes the request, calls the library with the wait window showing and
// reports a failure. True when the result file is written.
bool TMainForm::RunAnalysis() {
  PcaRequest request;
  request.nefPath = nefPath_.toStdString();
  request.resultPath = resultPath_.toStdString();
  if (!WritablePath(request.nefPath) || !WritablePath(request.resultPath)) {
    ShowError("A file name holding a line break cannot be handed to the analysis:\n" +
                  (WritablePath(request.nefPath) ? resultPath_ : nefPath_),
              kPcaFailedCaption);
    return false;
  }
  request.headerLines = nefInfForm_->seHeadLine->value();
  request.harmonics = harmonics_;
  request.analysedHarmonics = analysedHarmonics_;
  request.correlation = !covariance_;
  request.flags =
      RequestedFlags(nefInfForm_->ConstantTicks(), letters_, harmonics_, analysedHarmonics_);

  // repaint() draws at once, where update() would wait for the event loop, and control does not
  // return there until the analysis has ended.
  repaint();
  nefInfForm_->repaint();
  RequestRun run;
  {
    // The block takes down the wait window and the busy cursor before an error box can appear.
    TCalcDlg wait(kCalculatingComponents, this);
    wait.ShowPainted();
    BusyCursor busy;
    run = RunPcaRequest(request);
  }
  // The program's own text, then why.
  if (run.status != PcaStatus::Done)
    ShowError(QString("%1:\n%2.").arg(kPcaFailedText, PcaStatusText(run.status)),
              kPcaFailedCaption);
  // A leftover request is reported by itself: it does not turn a finished analysis into a failed
  // one, since the return value looks at the status alone.
  if (!run.requestRemoved) ShowError(kDeleteFailedText, kFileErrorCaption);
  return run.status == PcaStatus::Done;
}

void TMainForm::btPCRLoadClick() {
  const auto chosen = AppDialogs().OpenFileName(this, {.filter = kResultFilter, .mustExist = true});
  if (chosen) LoadResult(*chosen);
}

void TMainForm::LoadResult(const QString& path) {
  resultPath_ = path;
  if (!tavoroInfForm_) {
    tavoroInfForm_ = std::make_unique<TTavoroInfForm>(this);
    resultLoaded_ = true;
  }
  LoadIntoResultWindow();
  PlaceBelow(*tavoroInfForm_, 0);
  tavoroInfForm_->show();
  ApplyEnabling();
}

// Runs the result window's reader and takes the result's sizes from it.
void TMainForm::LoadIntoResultWindow() {
  tavoroInfForm_->reportWritten = [this](const QString& path) { StartViewer(path); };
  resultWhole_ = tavoroInfForm_->LoadResult(resultPath_);
  const ResultDisplay& d = tavoroInfForm_->display();
  // These values replace what the analysis handler stored, so the members follow the file from
  // here on. They are copied even when the file was not read whole.
  harmonics_ = d.harmonics;
  analysedHarmonics_ = d.analysedHarmonics;
  components_ = d.components;
  covariance_ = d.covariance;
  effectiveCount_ = d.effectiveCount;
}

}  // namespace tellix::tavoro
