/*
 * Builds the main window, ties its controls to their handlers, sets the starting state and
 * switches between the current and the previous image. The constructor goes through these stages
 * in order, since each needs what the earlier ones made. flags_ is the state behind the buttons:
 * ChangeEnabled turns it into enabled and disabled controls, so a change to a flag shows only
 * after that call. Status notices are built in the same way from fileText_, which stays unchanged
 * under them.
 */
#include "tracing/main_form.h"

#include <QApplication>

#include "tracing/chain_code_form.h"
#include "tracing/histogram_picture.h"
#include "tracing/program_identity.h"
#include "tracing/select_files_dlg.h"
#include "tracing/selection_box.h"
#include "tracing/zoom.h"
#include "ui/app_dialogs.h"
#include "ui/modal_dialog.h"
#include "ui/window_layout.h"

namespace tellix::rimtrace {
namespace {

// A disabled button keeps the style's grey caption.
void PaintCaption(QToolButton* button, const QColor& colour) {
  // Works on a copy, since the button takes up new colours only through setPalette.
  QPalette palette = button->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::ButtonText, colour);
  button->setPalette(palette);
}

}  // namespace

// The controls must exist before their signals are connected, and the window needs its final size
// before it can be centred. MainFormCreate comes last because it reads the controls and may end
// early when there is no work folder.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  CreateControls();
  ConnectHandlers();
  AcceptDroppedImages();
  adjustSize();
  CentreOnScreen(*this);
  MainFormCreate();
}

TMainForm::~TMainForm() {
  MainFormDestroy();
}

// Needs the controls and actions from CreateControls and must run once: a second run would connect
// the handlers again, and one click would then run a step twice.
void TMainForm::ConnectHandlers() {
  connect(btLoadImage, &QPushButton::clicked, this, &TMainForm::btLoadImageClick);
  connect(btSelectArea, &QPushButton::clicked, this, &TMainForm::btSelectAreaClick);
  connect(pmSelectAreaSelect1, &QAction::triggered, this, &TMainForm::pmSelectAreaSelect1Click);
  connect(pmSelectAreaCancel1, &QAction::triggered, this, &TMainForm::pmSelectAreaCancel1Click);
  // popup takes screen coordinates, so released has to hand over a global point. It also returns
  // at once; the choice arrives later through the two menu actions above.
  connect(PaintBox, &SelectionBox::released, this,
          [this](const QPoint& at) { pmSelectArea->popup(at); });
  connect(btGrayScale, &QPushButton::clicked, this, &TMainForm::btGrayScaleClick);
  connect(btMakeHisto, &QPushButton::clicked, this, &TMainForm::btMakeHistoClick);
  connect(btBinarizeImage, &QPushButton::clicked, this, &TMainForm::btBinarizeImageClick);
  connect(btEroDilFilter, &QPushButton::clicked, this, &TMainForm::btEroDilFilterClick);
  connect(btDilEroFilter, &QPushButton::clicked, this, &TMainForm::btDilEroFilterClick);
  connect(btLabelingObject, &QPushButton::clicked, this, &TMainForm::btLabelingObjectClick);
  connect(btChainCoding, &QPushButton::clicked, this, &TMainForm::btChainCodingClick);
  connect(btSaveToFile, &QPushButton::clicked, this, &TMainForm::btSaveToFileClick);
  // valueChanged is also emitted when code sets the value, so a handler that moves the slider or
  // the spin box sets off the other's handler too.
  connect(tbHistogram, &QSlider::valueChanged, this, &TMainForm::tbHistogramOnChange);
  connect(seBinarizeImage, &QSpinBox::valueChanged, this, &TMainForm::seBinarizeImageOnChange);

  // clicked, unlike toggled, stays silent when code checks a button with setChecked, so code that
  // does so has to bring about the handler's effects itself.
  for (QRadioButton* item : rgPresenceOfScale->findChildren<QRadioButton*>())
    connect(item, &QRadioButton::clicked, this, &TMainForm::rgPresenceOfScaleClick);
  connect(seScaleSizeX, &QSpinBox::valueChanged, this, &TMainForm::seScaleSizeChange);
  connect(seScaleSizeY, &QSpinBox::valueChanged, this, &TMainForm::seScaleSizeChange);
  for (QRadioButton* item : rgScanDirection->findChildren<QRadioButton*>())
    connect(item, &QRadioButton::clicked, this, &TMainForm::rgScanDirectionClick);
  for (QRadioButton* item : {rbTop, rbLeft, rbRight, rbBottom})
    connect(item, &QRadioButton::clicked, this, &TMainForm::rgScalePositionClick);
  connect(btSelectImageFiles, &QPushButton::clicked, this, &TMainForm::SelectImageFiles1Click);

  connect(SelectImageFiles1, &QAction::triggered, this, &TMainForm::SelectImageFiles1Click);
  connect(btCurrent, &QToolButton::clicked, this, &TMainForm::btCurrentClick);
  connect(btPrevious, &QToolButton::clicked, this, &TMainForm::btPreviousClick);
  connect(btEnlarge, &QToolButton::clicked, this, &TMainForm::btEnlargeClick);
  connect(btNormal, &QToolButton::clicked, this, &TMainForm::btNormalClick);
  connect(btReduce, &QToolButton::clicked, this, &TMainForm::btReduceClick);
  // The menu's zoom actions share the tool buttons' handlers, so both ways always do the same.
  connect(ZoomIn1, &QAction::triggered, this, &TMainForm::btEnlargeClick);
  connect(Original1, &QAction::triggered, this, &TMainForm::btNormalClick);
  connect(ZoomOut1, &QAction::triggered, this, &TMainForm::btReduceClick);
  connect(N251, &QAction::triggered, this, [this] { SetZoom(0.25); });
  connect(N501, &QAction::triggered, this, [this] { SetZoom(0.5); });
  connect(N801, &QAction::triggered, this, [this] { SetZoom(0.8); });
  connect(N1001, &QAction::triggered, this, &TMainForm::btNormalClick);
  connect(N1201, &QAction::triggered, this, [this] { SetZoom(1.2); });
  // The images pass the right button's click on to the scroll box.
  connect(ScrollBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmCloseUp->popup(ScrollBox->viewport()->mapToGlobal(at)); });
  connect(AboutRimtrace1, &QAction::triggered, this, &TMainForm::AboutRimtrace1Click);
}

void TMainForm::MainFormCreate() {
  total_ = processed_ = skipped_ = 0;
  sgFiles->setHorizontalHeaderLabels({"", "File Name", "Folder"});
  zoom_ = 1.0;
  channel_ = 0;
  // The same colours btCurrentClick sets: red marks the view that is showing.
  PaintCaption(btCurrent, Qt::red);
  PaintCaption(btPrevious, Qt::black);
  flags_ = StepFlags();
  pcControl->setCurrentWidget(TabSheet3);
  // Both windows get this form as parent but are owned by the unique_ptrs; MainFormDestroy deletes
  // them before the base class would delete its children.
  fmChainCode_ = std::make_unique<TfmChainCode>(this);
  // Hands over the size the spin boxes start with, as valueChanged reports later changes alone.
  // The cast makes the product a double, so large sizes cannot overflow an int.
  fmChainCode_->SetScaleArea(static_cast<double>(seScaleSizeX->value()) * seScaleSizeY->value());
  dlgSelectFiles_ = std::make_unique<TdlgSelectFiles>(this);
  // files_ is a member, so it was set up before the constructor's body ran. On failure the window
  // is left half prepared, with ChangeEnabled not called, and exitCode_ tells the caller to stop.
  if (!files_.ok()) {
    ShowMessage(kNoTempFolderMessage);
    exitCode_ = 1;
    return;
  }
  ChangeEnabled();
}

// The work folder goes with files_, whatever is left in it.
void TMainForm::MainFormDestroy() {
  // Deletes the two windows while the form's other members still stand. Left to the members' own
  // order, chains_ and objects_ would be gone before them.
  fmChainCode_.reset();
  dlgSelectFiles_.reset();
}

void TMainForm::ChangeEnabled() {
  // Switches the step and view controls off first, then on again by flag. With histogram as the
  // one flag set, just btLoadImage and btMakeHisto end up enabled. A control added to this list
  // also needs an enable line below, or it stays off for good.
  for (QWidget* control : std::initializer_list<QWidget*>{
           btEnlarge, btNormal, btReduce, btCurrent, btPrevious, btSelectArea, btGrayScale,
           btMakeHisto, btBinarizeImage, btEroDilFilter, btDilEroFilter, btLabelingObject,
           btChainCoding, btSaveToFile})
    control->setEnabled(false);
  View1->setEnabled(false);
  // Actions are not widgets, so they cannot join the lists of QWidget pointers and get a loop of
  // their own.
  for (QAction* item : {ZoomIn1, Original1, ZoomOut1}) item->setEnabled(false);

  // Loading depends on no flag.
  btLoadImage->setEnabled(true);
  const auto enable = [](bool flag, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setEnabled(flag);
  };
  enable(flags_.imageShown, {btEnlarge, btNormal, btReduce, btCurrent});
  View1->setEnabled(flags_.imageShown);
  for (QAction* item : {ZoomIn1, Original1, ZoomOut1}) item->setEnabled(flags_.imageShown);
  enable(flags_.beforeImage, {btPrevious});
  enable(flags_.firstSteps, {btSelectArea, btGrayScale});
  enable(flags_.histogram, {btMakeHisto});
  enable(flags_.binarize, {btBinarizeImage});
  // Labeling shares the filters' flag, so it does not wait for either filter to be run.
  enable(flags_.filters, {btEroDilFilter, btDilEroFilter, btLabelingObject});
  enable(flags_.chainCoding, {btChainCoding});
  enable(flags_.save, {btSaveToFile});
}

void TMainForm::ShowFailure(StepFailure failure) {
  ShowMessage(FailureMessage(failure));
}

void TMainForm::ShowMessage(const StepMessage& message, MessageIcon icon) {
  AppDialogs().ShowMessage(this, message.text, message.caption, icon);
}

void TMainForm::ClearHistogram() {
  // Changes the picture alone; the slider and the threshold's spin box keep their values.
  imHistogram->setPixmap(QPixmap::fromImage(BlankHistogramPicture()));
}

void TMainForm::ShowStatusNotice(const QString& notice) {
  // Starts from fileText_ and not from the panel's present text, so a new notice replaces the last
  // one instead of piling up, and an empty notice brings back the plain file text.
  statusPanels[1]->setText(notice.isEmpty() ? fileText_ : fileText_ + "  " + notice);
  // The tooltip carries the notice by itself, for when the panel is too narrow; an empty one
  // removes the tooltip.
  statusPanels[1]->setToolTip(notice);
}

void TMainForm::btCurrentClick() {
  Image1->show();
  Image2->hide();
  PaintCaption(btCurrent, Qt::red);
  PaintCaption(btPrevious, Qt::black);
}

// Mirror of btCurrentClick: the two views and the two captions have to change together, or the red
// caption would name the hidden image.
void TMainForm::btPreviousClick() {
  Image2->show();
  Image1->hide();
  PaintCaption(btPrevious, Qt::red);
  PaintCaption(btCurrent, Qt::black);
}

void TMainForm::AboutRimtrace1Click() {
  // The box lives on the stack, so RunModal must not return before it is closed.
  TfmAboutBox box(this);
  RunModal(box);
}

}  // namespace tellix::rimtrace
