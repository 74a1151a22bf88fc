// Harmonex's main window and its conversion job. The window holds the job's
// state, enables its controls and runs the job step by step; the files, the
// analysis and the drawing are in units of their own.
//
// The window starts the first job while it is being created: the start-up
// dialog runs before the window is shown. After Cancel there (or a failed
// allocation) exitCode() is set and the program must end without showing
// the window; later ends are announced by programEnded.
#pragma once

#include <memory>
#include <optional>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "converter/conversion_job.h"
#include "converter/turn_steps.h"
#include "ui/bit_button.h"
#include "ui/paint_box.h"
#include "ui/spin_button.h"

class QKeyEvent;

namespace tellix {
class GrowingClient;
}

namespace tellix::harmonex {

class TIniDlg;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // `chainFileArgument` is the program's optional argument (empty if none).
  // The start-up dialog and the about box run through RunModal.
  explicit TMainForm(const QString& chainFileArgument, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Set once the program is to end: 1 after Cancel in the start-up dialog
  // or a failed allocation at job start, 0 after Exit.
  std::optional<int> exitCode() const { return exitCode_; }

  QFrame* Panel1;
  PaintBox* pbChcEf;
  QFrame* Panel2;
  PaintBox* pbNef;
  QLineEdit* edDataName;
  QPlainTextEdit* mChainCode;
  QTableWidget* sgNef;
  QFrame* StatusBar;
  BitButton* btDiscard;
  BitButton* btPTurn;
  SpinButton* sbPTurn;
  BitButton* btMTurn;
  SpinButton* sbMTurn;
  BitButton* btTurn;
  BitButton* btSave;
  BitButton* btStart;
  QPushButton* btDefault;
  QFrame* Bevel2;
  QAction* miOpenFile;
  QAction* miExit;
  QAction* miAbout;

 signals:
  void programEnded(int exitCode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What one step of the job came to.
  enum class StepResult { Shown, Completed, Failed };
  enum class StepCause { Start, Save, Discard };

  void CreateControls();
  void LayOutControls(const GrowingClient& client, QSize grown);
  void ConnectHandlers();

  void MainFormCreate();
  void MainFormDestroy();
  void miOpenFileClick();
  void miExitClick();
  void miAboutClick();
  void btStartClick();
  void btSaveClick();
  void btDiscardClick();
  void btTurnClick();
  void btPTurnClick();
  void btMTurnClick();
  void sbPTurnUpClick();
  void sbPTurnDownClick();
  void sbMTurnUpClick();
  void sbMTurnDownClick();
  void btDefaultClick();
  void MainFormOnKeyDown(const QKeyEvent& event);

  // Job start: the start-up dialog until both files open, then the job's
  // buffers. False when the program is to end instead.
  bool StartJob();
  void ResetJobState();
  std::unique_ptr<TIniDlg> CreateIniDlg();
  bool OpenFiles(const TIniDlg& dialog);
  void PrepareGrid(int harmonics);

  StepResult ConvertNextObject(bool starting);
  StepResult ReadFailed(ChainReadResult result);
  StepResult ConversionFailed(NormalizeStatus status);
  StepResult WriteFailed();
  void FinishStep(StepResult result, StepCause cause);
  void ShowObjectControls();
  void DisableObjectControls();
  void EndJob();
  void EndProgram(int code);

  void ShowChainCode();
  void ShowCounts();
  void ShowNormalised();
  void Turn(int degrees);
  void UpdateTurnCaptions();
  void ShowOrientationCheck();
  void SetStatusPanels(const QString& files, const QString& harmonics, const QString& status);
  void ShowError(const QString& text, const QString& caption);
  void ShowChainFileFailure(const QString& fileName);

  QLabel* statusPanels_[3];
  QString chainFileArgument_;
  std::optional<int> exitCode_;

  // What the displays show, to draw them again at a new size.
  struct ShownChain {
    ChainGeometry geometry;
    HarmonicTable raw;
  };
  std::optional<ShownChain> shownChain_;
  std::optional<HarmonicTable> shownNormalised_;

  // The job.
  std::unique_ptr<ConversionJob> job_;
  bool jobRunning_ = false;
  int harmonics_ = 0;
  int objectsRead_ = 0;
  int objectsDiscarded_ = 0;
  bool saveRequested_ = false;
  bool defaultHalfTurn_ = false;
  TurnSteps turnSteps_;
};

}  // namespace tellix::harmonex
