// Rimtrace's main window: the batch of images, the processing steps walked
// one image at a time by pressing the focused button, the views of the
// image before and after the last step, and the settings of the chain
// coding. The window holds the state, enables its controls from the step
// flags and runs the steps of ImageSteps; the chain code window lists the
// objects.
//
// When no private work folder can be made in the temporary folder, the
// window says so at creation and exitCode() is set: the program must end
// without showing it.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "formats/chain_record.h"
#include "tracing/image_steps.h"
#include "tracing/step_flags.h"
#include "ui/dialogs.h"

namespace tellix::rimtrace {

class TdlgSelectFiles;
class TfmChainCode;
class SelectionBox;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Set when the program is to end at once (no work folder).
  std::optional<int> exitCode() const { return exitCode_; }

  const StepFlags& flags() const { return flags_; }
  double zoom() const { return zoom_; }
  TfmChainCode* fmChainCode() const { return fmChainCode_.get(); }
  const WorkFiles& workFiles() const { return files_; }

  QTabWidget* pcControl;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;

  // "Processing"
  QPushButton* btLoadImage;
  QCheckBox* cbSelectArea;
  QPushButton* btSelectArea;
  QPushButton* btGrayScale;
  QComboBox* cbProcessColor;
  QPushButton* btMakeHisto;
  QPushButton* btBinarizeImage;
  QSpinBox* seBinarizeImage;
  QCheckBox* cbEroDilFilter;
  QPushButton* btEroDilFilter;
  QSpinBox* seEroDilFilter;
  QCheckBox* cbDilEroFilter;
  QPushButton* btDilEroFilter;
  QSpinBox* seDilEroFilter;
  QPushButton* btLabelingObject;
  QSpinBox* seLabelingObject;
  QPushButton* btChainCoding;
  QPushButton* btSaveToFile;
  QGroupBox* pnHistgram;
  QLabel* imHistogram;
  QSlider* tbHistogram;

  // "Files"
  QTableWidget* sgFiles;
  QLabel* lbTotal;
  QLabel* lbProcessed;
  QLabel* lbRemain;
  QProgressBar* ggProgress;

  // "Config"
  QGroupBox* rgObjectColor;
  QGroupBox* rgPresenceOfScale;
  QGroupBox* gbScaleSize;
  QSpinBox* seScaleSizeX;
  QSpinBox* seScaleSizeY;
  QGroupBox* rgScanDirection;
  QGroupBox* rgScalePosition;
  QRadioButton* rbTop;
  QRadioButton* rbLeft;
  QRadioButton* rbRight;
  QRadioButton* rbBottom;
  QGroupBox* rgConnection;
  QPushButton* btSelectImageFiles;

  // The image area.
  QToolButton* btCurrent;
  QToolButton* btPrevious;
  QToolButton* btEnlarge;
  QToolButton* btNormal;
  QToolButton* btReduce;
  QScrollArea* ScrollBox;
  QLabel* Image1;
  QLabel* Image2;
  SelectionBox* PaintBox;
  QMenu* pmCloseUp;
  QMenu* pmSelectArea;
  QAction* pmSelectAreaSelect1;
  QAction* pmSelectAreaCancel1;
  QAction* N251;
  QAction* N501;
  QAction* N801;
  QAction* N1001;
  QAction* N1201;
  QStatusBar* sbStatus;
  QLabel* statusPanels[3];

  // Menus.
  QMenu* View1;
  QAction* SelectImageFiles1;
  QAction* ZoomIn1;
  QAction* Original1;
  QAction* ZoomOut1;
  QAction* AboutRimtrace1;

 private:
  void CreateControls();
  void CreateProcessingTab();
  void CreateFilesTab();
  void CreateConfigTab();
  void CreateImageArea();
  void CreateMenus();
  void ConnectHandlers();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitImageArea();

  void MainFormCreate();
  void MainFormDestroy();
  void ChangeEnabled();

  // Steps (Part of the processing tab).
  void btLoadImageClick();
  void btSelectAreaClick();
  void pmSelectAreaSelect1Click();
  void pmSelectAreaCancel1Click();
  void btGrayScaleClick();
  void btMakeHistoClick();
  void btBinarizeImageClick();
  void btEroDilFilterClick();
  void btDilEroFilterClick();
  void btLabelingObjectClick();
  void btChainCodingClick();
  void btSaveToFileClick();
  void tbHistogramOnChange(int position);
  void seBinarizeImageOnChange(int value);

  // Settings of the scale.
  void rgPresenceOfScaleClick();
  void seScaleSizeChange();
  void rgScanDirectionClick();
  void rgScalePositionClick();

  // Batch and views.
  void SelectImageFiles1Click();
  // Images and folders dropped on the window join the batch as the chosen
  // files do: a folder with the images the dialog's ">>" takes from it.
  void AcceptDroppedImages();
  void AddFiles(const QStringList& paths);
  void btCurrentClick();
  void btPreviousClick();
  void btEnlargeClick();
  void btNormalClick();
  void btReduceClick();
  void SetZoom(double factor);
  void AboutRimtrace1Click();

  // A failed step's message box; the flags and the views stay as they were.
  bool AppendRecords(const std::vector<ChainRecord>& records);
  void ShowFailure(StepFailure failure);
  void ShowMessage(const StepMessage& message, MessageIcon icon = MessageIcon::Error);
  void ReloadImages();
  void SizeImages();
  void EndSelection();
  void ShowCounters();
  void ShowStatusNotice(const QString& notice);
  // What the labeling's objects call for: a full table, none, only the
  // scale; empty otherwise.
  QString ObjectsNotice() const;
  void ClearHistogram();
  bool scaleIncluded() const;
  int scanDirection() const;  // 0 "Y", 1 "X"
  bool scaleFirst() const;
  bool brightObjects() const;
  void EnableScalePositions();

  QWidget* toolBar_;  // of the image area
  WorkFiles files_;
  ImageSteps steps_{files_};
  std::unique_ptr<TfmChainCode> fmChainCode_;
  std::unique_ptr<TdlgSelectFiles> dlgSelectFiles_;
  std::optional<int> exitCode_;

  StepFlags flags_;
  int total_ = 0;
  int processed_ = 0;
  int skipped_ = 0;  // files that could not be loaded, passed over
  int channel_ = 0;
  double zoom_ = 1.0;
  QString fileText_;  // status panel 1 after loading

  // Labeling and tracing of the current image.
  int labeledScanDirection_ = 0;
  std::vector<ObjectRecord> objects_;
  std::vector<Chain> chains_;
  std::filesystem::path chainFile_;  // empty until the first save
};

}  // namespace tellix::rimtrace
