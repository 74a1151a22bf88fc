// The commands on a loaded result: report, scores, contours, and the
// viewer option.
#include "contours/drawlen.h"
#include "pca/tavoro_messages.h"
#include "scores/scorvel.h"
#include "tavoro/calc_dlg.h"
#include "tavoro/file_names.h"
#include "tavoro/main_form.h"
#include "tavoro/reconst_cont_dlg.h"
#include "tavoro/scorvel_dlg.h"
#include "tavoro/tavoro_texts.h"
#include "tavoro/viewer_option_dlg.h"
#include "ui/app_dialogs.h"
#include "ui/busy_cursor.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"
#include "ui/start_program.h"

namespace tellix::tavoro {
namespace {

// Why the score file cannot be written over a file the scoring reads, or
// empty when it can.
QString ScoreFileRefusal(const QString& scorePath, const QString& nefPath,
                         const QString& resultPath) {
  if (IsSameFile(scorePath, nefPath)) return QString(kScoreIsNefText).arg(scorePath);
  if (IsSameFile(scorePath, resultPath)) return QString(kScoreIsResultText).arg(scorePath);
  return {};
}

}  // namespace

void TMainForm::btReportClick() {
  if (tavoroInfForm_) tavoroInfForm_->btReportClick();
}

void TMainForm::btAnalCalcScoreClick() {
  QString nefPath, scorePath;
  int count = 0;
  {
    TScorvelDlg dialog(effectiveCount_, components_, nefOpen_ ? nefPath_ : QString(), this);
    // Shown again, with the names as they were, until both files are chosen
    // and the score file is neither of the files read.
    for (;;) {
      if (RunModal(dialog) != QDialog::Accepted) return;
      if (dialog.NefFileEdit->text().isEmpty() || dialog.PcsFileEdit->text().isEmpty()) {
        ShowError(kSelectFilesText, kSelectFilesCaption);
        continue;
      }
      const QString refusal =
          ScoreFileRefusal(dialog.PcsFileEdit->text(), dialog.NefFileEdit->text(), resultPath_);
      if (refusal.isEmpty()) break;
      ShowError(refusal, kFileErrorCaption);
    }
    nefPath = dialog.NefFileEdit->text();
    scorePath = dialog.PcsFileEdit->text();
    count = dialog.seCalCompNum->value();
  }
  repaint();
  tavoroInfForm_->repaint();
  if (nefInfForm_) nefInfForm_->repaint();

  // The library replaces the chosen file only when every object is scored,
  // so a failure leaves an older file as it was.
  bool done = false;
  {
    TCalcDlg wait(kCalculatingScores, this);
    wait.ShowPainted();
    BusyCursor busy;
    done = Scorvel(count, nefPath.toStdString().c_str(), resultPath_.toStdString().c_str(),
                   scorePath.toStdString().c_str()) == 0;
  }
  if (!done) {
    ShowError(kScoresFailedText, kScoresFailedCaption);
    return;
  }
  StartViewer(scorePath);
}

void TMainForm::btAnalRecContClick() {
  int count = 0;
  {
    TReconstContDlg dialog(effectiveCount_, components_, this);
    if (RunModal(dialog) != QDialog::Accepted) return;
    count = dialog.seRecCompNum->value();
  }
  const auto chosen =
      AppDialogs().SaveFileName(this, {.filter = kContourFilter,
                                       .fileName = WithExtension(resultPath_, kContourExtension),
                                       .overwritePrompt = true,
                                       .defaultSuffix = kContourExtension});
  if (!chosen) return;
  const QString pccPath = WithDefaultExtension(*chosen, kContourExtension);
  if (IsSameFile(pccPath, resultPath_)) {
    ShowError(QString(kContourIsResultText).arg(pccPath), kFileErrorCaption);
    return;
  }
  int status = 0;
  {
    BusyCursor busy;
    status = Drawlen(resultPath_.toStdString().c_str(), pccPath.toStdString().c_str(), count);
  }
  if (status != 0) {
    ShowError(kContoursFailedText, kContoursFailedCaption);
    return;
  }
  StartProgram(PagetteProgram(), {pccPath});
}

void TMainForm::btViewerOptionClick() {
  TViewerOptionDlg dialog(useViewer_, viewerPath_, this);
  if (RunModal(dialog) != QDialog::Accepted) return;
  useViewer_ = dialog.cbUseViewer->isChecked();
  viewerPath_ = dialog.ViewerEdit->text();
}

}  // namespace tellix::tavoro
