// The processing steps up to the labeling: each runs its ImageSteps call
// under the busy cursor and, when it succeeds, shows the images, sets the
// step flags and focuses the next step.
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "tracing/busy_step.h"
#include "tracing/chain_code_form.h"
#include "tracing/histogram_picture.h"
#include "tracing/image_trace.h"
#include "tracing/main_form.h"
#include "tracing/object_threshold.h"
#include "tracing/selection_box.h"
#include "tracing/zoom.h"
#include "ui/app_dialogs.h"
#include "ui/file_names.h"

namespace tellix::rimtrace {
namespace {

// Takes one image from the file grid to a filtered black and white picture, a handler per button.
// The steps share state: Load Image finds its row from processed_ and skipped_, Gray Scale stores
// the channel in channel_, and the histogram, binarizing and filters work on that channel. Where a
// step returns a StepFailure, the handler leaves before it touches images, flags or focus, so the
// user can repeat the step. Load Image and Make Histogram deal with failure in their own way.
constexpr const char* kSkippedFileNotice =
    "\nThe file is skipped; Load Image takes the next one.";

}  // namespace

void TMainForm::btLoadImageClick() {
  // Neither is a failure: the user is told what to do next.
  if (total_ == 0) return ShowMessage(kNoFilesMessage, MessageIcon::Warning);
  // Skipped files count as dealt with: with five files, four saved and one skipped, the batch is
  // over. An empty batch would pass this test too (0 >= 0), hence the separate check before it.
  if (processed_ + skipped_ >= total_)
    return ShowMessage(kAllProcessedMessage, MessageIcon::Information);
  const int row = processed_ + skipped_;  // the file after those saved or skipped, from 0
  const QString name = sgFiles->item(row, 1)->text();
  const QString folder = sgFiles->item(row, 2)->text();
  const QString path = QDir(folder).filePath(name);
  const LoadedImage loaded = Busily([&] { return steps_.Load(LocalPath(path)); });
  if (!loaded.ok) {
    // Said once: the file is passed over, so the batch goes on with the
    // next one.
    ++skipped_;
    ShowCounters();
    AppDialogs().ShowMessage(this,
                             QString::fromStdString(loaded.message) + kSkippedFileNotice,
                             kFileErrorCaption, MessageIcon::Error);
    return;
  }
  // Ends a selection still open from the image before, whose corners mean nothing on the new one.
  EndSelection();
  ReloadImages();
  btCurrentClick();
  fmChainCode_->edDataName->setText(QFileInfo(name).completeBaseName());
  // The height comes first: a picture 160 wide and 120 high reads 120x160.
  fileText_ = QString("%1 %2x%3").arg(name).arg(loaded.height).arg(loaded.width);
  statusPanels[0]->setText("Loading Image");
  QStringList notes;  // such as the pages of a TIFF left out
  for (const std::string& note : loaded.notes) notes << QString::fromStdString(note);
  ShowStatusNotice(notes.join("; "));
  statusPanels[2]->setText(ZoomText(zoom_));
  ClearHistogram();
  flags_.AfterLoad();
  // Has to come before the focus is set, here as in the other steps, because Qt does not give the
  // focus to a disabled button.
  ChangeEnabled();
  (cbSelectArea->isChecked() ? btSelectArea : btGrayScale)->setFocus();
}

void TMainForm::btSelectAreaClick() {
  // The box gets the size of the image as shown, so its corners are in zoomed pixels.
  PaintBox->Start(Image1->size());
}

void TMainForm::pmSelectAreaCancel1Click() {
  PaintBox->RemoveRectangle();
}

// Brings the corners back to the picture's own pixels before cutting: at 50% the corner (49, 39)
// becomes (98, 78). A failed cut returns before EndSelection, so the rectangle stays for another
// try.
void TMainForm::pmSelectAreaSelect1Click() {
  const QPoint first = PaintBox->firstCorner(), second = PaintBox->secondCorner();
  const ImagePoint a = {UnzoomedCoordinate(first.x(), zoom_), UnzoomedCoordinate(first.y(), zoom_)};
  const ImagePoint b = {UnzoomedCoordinate(second.x(), zoom_),
                        UnzoomedCoordinate(second.y(), zoom_)};
  if (const StepFailure failure = Busily([&] { return steps_.Select(a, b); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  ReloadImages();
  EndSelection();
  flags_.AfterSelect();
  ChangeEnabled();
  btGrayScale->setFocus();
}

void TMainForm::EndSelection() {
  PaintBox->Stop();
}

void TMainForm::btGrayScaleClick() {
  const int channel = cbProcessColor->currentIndex();
  if (const StepFailure failure = Busily([&] { return steps_.GrayScale(channel); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  // Stored after the conversion has succeeded, so a failed one leaves the later steps on the
  // channel converted before.
  channel_ = channel;
  ReloadImages();
  flags_.AfterGrayScale();
  ChangeEnabled();
  btMakeHisto->setFocus();
}

void TMainForm::btMakeHistoClick() {
  Histogram histogram;
  const int found = Busily([&] { return steps_.MakeHistogram(channel_, histogram); });
  // Empty both when the search failed (found below 0) and when the picture has a single grey
  // level. Neither stops the work: the spin box keeps its value and Binarize Image is enabled for
  // a threshold set by hand.
  const std::optional<int> threshold = ObjectThreshold(found, histogram);
  if (threshold) seBinarizeImage->setValue(*threshold);
  ShowStatusNotice(threshold ? QString()
                             : QString("No threshold found (%1); the threshold stays at %2")
                                   .arg(found < 0 ? "no histogram"
                                                  : QString("one grey level, %1")
                                                        .arg(FindMainLevels(found, histogram).dark))
                                   .arg(seBinarizeImage->value()));
  // A failed search leaves no histogram to draw.
  imHistogram->setPixmap(QPixmap::fromImage(found < 0 ? BlankHistogramPicture()
                                                      : HistogramPicture(histogram, channel_)));
  flags_.AfterHistogram();
  ChangeEnabled();
  btBinarizeImage->setFocus();
}

// Slider and spin box set each other without looping, because setValue with an unchanged value
// emits no signal: 77 on the slider sets the spin box, whose answer finds the slider at 77
// already.
void TMainForm::tbHistogramOnChange(int position) {
  seBinarizeImage->setValue(position);
}

void TMainForm::seBinarizeImageOnChange(int value) {
  tbHistogram->setValue(value);
}

void TMainForm::btBinarizeImageClick() {
  if (const StepFailure failure = Busily(
          [&] { return steps_.Binarize(channel_, seBinarizeImage->value(), brightObjects()); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  ReloadImages();
  flags_.AfterBinarize();
  ChangeEnabled();
  if (cbEroDilFilter->isChecked())
    btEroDilFilter->setFocus();
  else if (cbDilEroFilter->isChecked())
    btDilEroFilter->setFocus();
  else
    btLabelingObject->setFocus();
}

void TMainForm::btEroDilFilterClick() {
  if (const StepFailure failure =
          Busily([&] { return steps_.EroDil(channel_, seEroDilFilter->value()); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  ReloadImages();
  // A filter changes the picture the objects were found in, so chain coding and saving are
  // disabled until the labeling has run again.
  flags_.AfterFilter();
  ChangeEnabled();
  (cbDilEroFilter->isChecked() ? btDilEroFilter : btLabelingObject)->setFocus();
}

void TMainForm::btDilEroFilterClick() {
  if (const StepFailure failure =
          Busily([&] { return steps_.DilEro(channel_, seDilEroFilter->value()); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  ReloadImages();
  flags_.AfterFilter();
  ChangeEnabled();
  btLabelingObject->setFocus();
}

// Index 0 is the item made first in the group, "Bright (White)".
bool TMainForm::brightObjects() const {
  return rgObjectColor->findChildren<QRadioButton*>().at(0)->isChecked();
}

}  // namespace tellix::rimtrace
