// Labeling, chain coding and saving, and the settings of the scale: the
// objects go to the chain code window, which keeps the scale row, and from
// there to the chain code file.
#include <sstream>

#include <QFileInfo>

#include "formats/files/appending_file.h"
#include "tracing/busy_step.h"
#include "tracing/chain_code_form.h"
#include "tracing/image_objects.h"
#include "tracing/main_form.h"
#include "tracing/scale_check.h"
#include "ui/app_dialogs.h"
#include "ui/file_names.h"

namespace tellix::rimtrace {
namespace {

// Carries the objects of the current image from labeling through tracing to the file. Labeling
// fills objects_ and labeledScanDirection_, chain coding turns them into chains_, and saving
// appends the records and counts the image as processed. Each step replaces its part of the state
// only after success, so a failed one can be repeated. The scale settings feed the same chain code
// window at any time, as a row number counted from 1 and an area.
constexpr const char* kSaveDialogTitle = "Save to Chain Code File";
constexpr const char* kChainFileFilter = "Chain Code File(s) (*.chc)|*.chc|All File(s) (*.*)|*.*";
constexpr const char* kChainFileExtension = ".chc";

const QString kNoObjectNotice = "No object found";
const QString kOnlyScaleNotice = "The only object is the scale: the image has none to save";

// A full table does not tell how many more objects the image holds.
QString TableFullNotice() {
  return QString("%1 or more objects: the first %1 are kept").arg(PIXOLEN_OBJECT_TABLE_SIZE - 1);
}

}  // namespace

void TMainForm::btLabelingObjectClick() {
  const int scan = scanDirection();
  std::array<ObjectRecord, PIXOLEN_OBJECT_TABLE_SIZE> table;
  if (const StepFailure failure =
          Busily([&] { return steps_.Label(channel_, seLabelingObject->value(), scan, table); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  labeledScanDirection_ = scan;
  objects_ = TableObjects(table);
  chains_.clear();
  if (scan != 0) SortByColumn(objects_);
  const int count = static_cast<int>(objects_.size());
  const bool first = rbLeft->isChecked() || rbTop->isChecked();
  const int scaleRow = !scaleIncluded() || count == 0 ? 0 : first ? 1 : count;
  fmChainCode_->ShowObjects(objects_, scaleIncluded(), scaleRow);
  if (!fmChainCode_->isVisible()) fmChainCode_->show();
  ReloadImages();
  ShowStatusNotice(ObjectsNotice());
  flags_.AfterLabeling();
  ChangeEnabled();
  btChainCoding->setFocus();
}

void TMainForm::btChainCodingClick() {
  std::vector<Chain> chains;
  if (const StepFailure failure = Busily(
          [&] { return steps_.ChainCode(channel_, objects_, labeledScanDirection_, chains); });
      failure != StepFailure::None)
    return ShowFailure(failure);
  chains_ = std::move(chains);
  fmChainCode_->ShowChains(chains_);
  QStringList notices;
  if (const QString objects = ObjectsNotice(); !objects.isEmpty()) notices << objects;
  QStringList longOnes;
  for (const ChainRecord& record : fmChainCode_->Records(chains_))
    if (record.codes.size() > static_cast<std::size_t>(kMaxChainCodes))
      longOnes << QString::fromStdString(record.name);
  if (!longOnes.isEmpty())
    notices << QString("%1: more than %2 codes, too long for Harmonex and the viewers")
                   .arg(longOnes.join(", "))
                   .arg(kMaxChainCodes);
  // The scale row stays where the user put it; the user is told when it
  // does not look like the scale.
  const int scaleRow = fmChainCode_->scaleRow();
  if (scaleRow >= 1 && scaleRow <= static_cast<int>(chains_.size())) {
    const std::string fault =
        ScaleShapeFault(MeasureOutline(objects_[scaleRow - 1], chains_[scaleRow - 1]),
                        seScaleSizeX->value(), seScaleSizeY->value());
    if (!fault.empty())
      notices << QString("Scale No. %1 is no %2 x %3 mm scale: %4")
                     .arg(scaleRow)
                     .arg(seScaleSizeX->value())
                     .arg(seScaleSizeY->value())
                     .arg(QString::fromStdString(fault));
  }
  ShowStatusNotice(notices.join("; "));
  if (!fmChainCode_->isVisible()) fmChainCode_->show();
  flags_.AfterChainCoding();
  ChangeEnabled();
  btSaveToFile->setFocus();
}

QString TMainForm::ObjectsNotice() const {
  const int count = static_cast<int>(objects_.size());
  if (count + 1 == PIXOLEN_OBJECT_TABLE_SIZE) return TableFullNotice();
  if (count == 0) return kNoObjectNotice;
  if (count == 1 && fmChainCode_->scaleRow() == 1) return kOnlyScaleNotice;
  return {};
}

void TMainForm::btSaveToFileClick() {
  if (chainFile_.empty()) {
    const auto name = AppDialogs().SaveFileName(this, {.title = kSaveDialogTitle,
                                                       .filter = kChainFileFilter,
                                                       .defaultSuffix = kChainFileExtension});
    if (!name) return;
    QString chosen = *name;
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += kChainFileExtension;
    chainFile_ = LocalPath(chosen);
  }
  std::error_code ignored;
  const bool existed = std::filesystem::is_regular_file(chainFile_, ignored);
  if (!AppendRecords(fmChainCode_->Records(chains_))) {
    AppDialogs().ShowMessage(this,
                             QString("Cannot write to %1; the objects saved before are kept.")
                                 .arg(QString::fromStdString(chainFile_.string())),
                             kFileErrorCaption, MessageIcon::Error);
    // A file that could not even be made is asked for again at the next
    // save, rather than failing every save of the batch.
    if (!existed) chainFile_.clear();
    return;
  }
  chains_.clear();
  ++processed_;
  ShowCounters();
  fmChainCode_->hide();
  Image1->hide();
  Image2->hide();
  EndSelection();
  flags_.AfterSave();
  ChangeEnabled();
  btLoadImage->setFocus();
}

// Appends the image's records in one write; a write that fails takes back
// what it wrote of them, so the file ends with the last whole image.
bool TMainForm::AppendRecords(const std::vector<ChainRecord>& records) {
  std::ostringstream text;
  for (const ChainRecord& record : records) AppendChainRecord(text, record);
  AppendingFile file(chainFile_);
  return file.Append(text.str()).ok();
}

bool TMainForm::scaleIncluded() const {
  return rgPresenceOfScale->findChildren<QRadioButton*>().at(0)->isChecked();
}

int TMainForm::scanDirection() const {
  return rgScanDirection->findChildren<QRadioButton*>().at(1)->isChecked() ? 1 : 0;
}

// Looks only at the button that fits the scan direction: Top for Y, Left for X. False means the
// scale is the last object.
bool TMainForm::scaleFirst() const {
  return scanDirection() == 0 ? rbTop->isChecked() : rbLeft->isChecked();
}

void TMainForm::rgPresenceOfScaleClick() {
  const bool included = scaleIncluded();
  // The casts give the list a single element type, which the loop needs.
  for (QWidget* control : {static_cast<QWidget*>(gbScaleSize), static_cast<QWidget*>(seScaleSizeX),
                           static_cast<QWidget*>(seScaleSizeY)})
    control->setEnabled(included);
  if (included) {
    seScaleSizeChange();
    fmChainCode_->IncludeScale();
    EnableScalePositions();
  } else {
    fmChainCode_->ExcludeScale();
    for (QRadioButton* item : {rbTop, rbLeft, rbRight, rbBottom}) {
      // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness is
      // lifted while all four are cleared.
      item->setAutoExclusive(false);
      item->setChecked(false);
      item->setEnabled(false);
      item->setAutoExclusive(true);
    }
  }
}

// The scale size reaches the area per pixel at once, so a corrected size
// is what the file receives.
void TMainForm::seScaleSizeChange() {
  // Converted before multiplying, so the product is computed as a double: 30 by 20 gives 600.0.
  fmChainCode_->SetScaleArea(static_cast<double>(seScaleSizeX->value()) * seScaleSizeY->value());
}

void TMainForm::rgScanDirectionClick() {
  if (scaleIncluded()) EnableScalePositions();
}

// Enables the two positions that fit the scan direction and goes back to Top or Left, dropping an
// earlier Bottom or Right. The click handler is called directly, so the scale number is passed on
// even if the button was already checked.
void TMainForm::EnableScalePositions() {
  const bool alongY = scanDirection() == 0;
  rbTop->setEnabled(alongY);
  rbBottom->setEnabled(alongY);
  rbLeft->setEnabled(!alongY);
  rbRight->setEnabled(!alongY);
  (alongY ? rbTop : rbLeft)->setChecked(true);
  rgScalePositionClick();
}

// Gives the chain code window row 1 or the last row, so with 12 objects a scale at the bottom is
// number 12.
void TMainForm::rgScalePositionClick() {
  if (!scaleIncluded()) return;
  fmChainCode_->SetScaleNumber(scaleFirst() ? 1 : fmChainCode_->objectCount());
}

}  // namespace tellix::rimtrace
