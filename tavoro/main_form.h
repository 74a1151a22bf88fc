// Tavoro's main window: a toolbar and menus over the analysis commands. It
// owns the NEF information window and the result window, keeps the state
// the commands depend on, and enables them by it. The computations are the
// PCA, score and contour libraries'; the files are read by units of their
// own.
#pragma once

#include <array>
#include <memory>

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QToolButton>

#include "tavoro/nef_inf_form.h"
#include "tavoro/tavoro_inf_form.h"

namespace tellix::tavoro {

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The windows it owns, null while they do not exist.
  TNefInfForm* nefInfForm() const { return nefInfForm_.get(); }
  TTavoroInfForm* tavoroInfForm() const { return tavoroInfForm_.get(); }

  // Opens `path` as the open and load dialogs do when it is chosen there: a
  // PCA result file is loaded, any other file opened as a NEF file. The
  // file named on the program's command line.
  void OpenFile(const QString& path);

  QToolButton* btOpen;
  QToolButton* btClose;
  QToolButton* btPCRLoad;
  QToolButton* btReport;
  QToolButton* btAnalTavoro;
  QToolButton* btAnalCalcScore;
  QToolButton* btAnalRecCont;
  QToolButton* btViewerOption;
  QFrame* Bevel1;
  QFrame* Bevel2;
  QFrame* Bevel3;
  QAction* miFileOpen;
  QAction* miFileLoad;
  QAction* miFileClose;
  QAction* miFileSaveReport;
  QAction* miFileExit;
  QAction* miEditReport;
  QAction* miAnalysisPca;
  QAction* miAnalysisScore;
  QAction* miAnalysisContour;
  QAction* miOptionViewer;
  QAction* miHelpAbout;

 private:
  void CreateControls();
  void ConnectHandlers();
  void ApplyEnabling();

  void btOpenClick();
  void btCloseClick();
  void btPCRLoadClick();
  // Files dropped on the window: each is opened or loaded when its command
  // is enabled.
  void TakeDroppedFiles(const QStringList& paths);
  void btReportClick();
  void btAnalTavoroClick();
  void btAnalCalcScoreClick();
  void btAnalRecContClick();
  void btViewerOptionClick();
  void miHelpAboutClick();

  // The analysis steps between the dialogs and the result window.
  bool RunAnalysis();
  void ShowError(const QString& text, const QString& caption);
  void OpenNef(const QString& path);
  void LoadResult(const QString& path);
  void LoadIntoResultWindow();
  void PlaceBelow(QWidget& window, int leftOffset);
  void StartViewer(const QString& path);

  std::unique_ptr<TNefInfForm> nefInfForm_;
  std::unique_ptr<TTavoroInfForm> tavoroInfForm_;

  bool nefOpen_ = false;
  bool resultLoaded_ = false;
  bool resultWhole_ = false;  // the loaded result was read to its end
  bool useViewer_ = true;
  QString viewerPath_;
  QString nefPath_;
  QString resultPath_;
  int harmonics_ = 0;          // N
  int analysedHarmonics_ = 0;  // H
  int effectiveCount_ = 0;
  int components_ = 0;
  bool covariance_ = true;
  std::array<bool, 4> letters_{};  // a, b, c, d ticked in the PCA dialog
};

}  // namespace tellix::tavoro
