/*
 * Shows a NEF file's header values and first lines in a fixed-size tool window, where the user can
 * adjust them. The constructor builds the controls with usable defaults, then NefInfFormCreate
 * overwrites them with what InspectNef finds. A failed read leaves the defaults standing. The
 * controls themselves hold the state: later edits live only there, and ConstantTicks reads the
 * check boxes at the moment of the call.
 */
#include "tavoro/nef_inf_form.h"

#include <QCloseEvent>

#include "tavoro/nef_inspection.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/elided_label.h"
#include "ui/fixed_window.h"
#include "ui/spin_edit.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {
namespace {

constexpr int kDefaultHarmonics = 20;
constexpr int kHighestHarmonics = 99;
// This and kHighestHarmonics are only starting limits; NefInfFormCreate raises a box's maximum
// when the file holds more.
constexpr int kHighestHeaderLines = 99;

// The parent owns the label. Rows with a spin box pass a y 4 pixels below the box's top (52
// against 48), which roughly centres the 16-pixel text on the 22-pixel box.
QLabel* Caption(QWidget* parent, const char* text, int y) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(8, y, 180, 16);
  return label;
}

}  // namespace

TNefInfForm::TNefInfForm(const QString& nefPath, QWidget* parent)
    : QWidget(parent, FixedWindowFlags(Qt::Tool)) {
  setObjectName("NefInfForm");
  setWindowTitle("NEF File Information");
  setFont(WindowFont());
  setFixedSize(300, 328);

  Caption(this, "File Name :", 8);
  lbFileName = Placed(new ElidedLabel(nefPath, this), "lbFileName", QRect(16, 26, 276, 16));
  Caption(this, "Number of Header Lines :", 52);
  seHeadLine = SpinEdit(this, "seHeadLine", QRect(200, 48, 57, 22), 0, kHighestHeaderLines, 0);
  Caption(this, "Number of Harmonics :", 80);
  seNumHarm =
      SpinEdit(this, "seNumHarm", QRect(200, 76, 57, 22), 1, kHighestHarmonics, kDefaultHarmonics);

  gbConstCoef = Placed(new QGroupBox("Check Constant Coefficients", this), "gbConstCoef",
                       QRect(8, 104, 284, 45));
  const char* names[] = {"cbA1", "cbB1", "cbC1", "cbD1"};
  const char* texts[] = {"a1", "b1", "c1", "d1"};
  QCheckBox** boxes[] = {&cbA1, &cbB1, &cbC1, &cbD1};
  // Boxes sit 68 pixels apart, at x = 16, 84, 152 and 220. The default ticks are a1, b1 and c1,
  // with d1 clear; they stay when the file gives no constant flags.
  for (int i = 0; i < 4; ++i) {
    *boxes[i] =
        Placed(new QCheckBox(texts[i], gbConstCoef), names[i], QRect(16 + 68 * i, 20, 50, 17));
    (*boxes[i])->setChecked(i < 3);
  }

  NefMemo = Placed(new QPlainTextEdit(this), "NefMemo", QRect(8, 156, 284, 164));
  NefMemo->setReadOnly(true);
  NefMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  NefMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NefMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // Has to come after the controls are created, because it writes through member pointers that are
  // not set before then.
  NefInfFormCreate(nefPath);
}

void TNefInfForm::NefInfFormCreate(const QString& nefPath) {
  const Result<NefInspection> inspected = InspectNef(nefPath.toStdString());
  if (!inspected) {
    const Status& failure = inspected.status();
    // A file that cannot be opened gets a plain file error; other failures add the status message,
    // which tells what is wrong in the file.
    if (failure.code() == StatusCode::CannotOpen)
      AppDialogs().ShowMessage(this, "The NEF file " + nefPath + " cannot be read.",
                               kFileErrorCaption, MessageIcon::Error);
    else
      AppDialogs().ShowMessage(this,
                               "The NEF file " + nefPath + " cannot be read: " +
                                   QString::fromStdString(failure.message()) + ".",
                               kDataFormatErrorCaption, MessageIcon::Error);
    return;
  }
  const NefInspection& nef = *inspected;
  if (nef.header.constantFlags) {
    QCheckBox* boxes[] = {cbA1, cbB1, cbC1, cbD1};
    // Only a flag of exactly 1 ticks its box, so flags 1, 0, 0, 1 tick a1 and d1 and clear the
    // default ticks of b1 and c1.
    for (int i = 0; i < 4; ++i) boxes[i]->setChecked((*nef.header.constantFlags)[i] == 1);
  }
  if (nef.header.harmonics) {
    // The box takes the file's own count, also above its usual limit, so
    // that the analysis reads the records as they are.
    const int harmonics = *nef.header.harmonics;
    // QSpinBox clamps setValue to its range, so the maximum must grow first: a count of 120 would
    // otherwise show as 99.
    if (harmonics > seNumHarm->maximum()) seNumHarm->setMaximum(harmonics);
    seNumHarm->setValue(harmonics);
  }
  if (nef.header.headerLines > seHeadLine->maximum())
    seHeadLine->setMaximum(nef.header.headerLines);
  seHeadLine->setValue(nef.header.headerLines);
  QStringList lines;
  for (const std::string& line : nef.firstLines) lines << QString::fromStdString(line);
  NefMemo->setPlainText(lines.join('\n'));
}

std::array<bool, 4> TNefInfForm::ConstantTicks() const {
  return {cbA1->isChecked(), cbB1->isChecked(), cbC1->isChecked(), cbD1->isChecked()};
}

// Ignoring the event keeps the window open, also when close() is called from code; the signal
// leaves the decision to whoever is connected.
void TNefInfForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

}  // namespace tellix::tavoro
