/*
 * Builds the dialog in its constructor and keeps the user's choices in the widgets themselves,
 * where the accessors read them once the dialog is accepted. Browsing for a chain code file also
 * refreshes nefPreset_, from which browsing for the .nef file starts. Leaving the harmonic box,
 * Enter in it and OK share ClampTypedHarmonic, and for the last two its result decides whether the
 * dialog may close.
 */
#include "converter/ini_dlg.h"

#include <algorithm>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "formats/harmonic_limits.h"
#include "ui/app_dialogs.h"
#include "ui/file_names.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::harmonex {
namespace {

constexpr const char* kCaption = "Harmonex Initialize Dialog";
constexpr const char* kChcFilter = "CHainCode(CHC) File(s)|*.chc|All File(s)|*.*";
constexpr const char* kNefFilter = "Normalized Elliptic Fourier(NEF) File(s)|*.nef|All File(s)|*.*";
// The save dialog proposes the chain code file's name with this extension.
constexpr const char* kNefExtension = ".nef";

QLabel* Label(QWidget* parent, const char* text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TIniDlg::TIniDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      edChcFile(new QLineEdit(this)),
      sbChcOpen(new QToolButton(this)),
      edNefFile(new QLineEdit(this)),
      sbNefOpen(new QToolButton(this)),
      seMaxHarm(new QSpinBox(this)),
      rgNormMethod(new QGroupBox("Normalization Method", this)),
      OKBtn(new QPushButton("OK", this)),
      CancelBtn(new QPushButton("Cancel", this)),
      methodItems_(new QButtonGroup(this)) {
  setWindowTitle(kCaption);
  setFont(WindowFont());
  setFixedSize(321, 229);
  // On the screen's middle, not over the main window, which is not shown yet.
  CentreOnScreen(*this);

  auto* frame = Placed(new QFrame(this), "Bevel1", QRect(8, 8, 305, 181));
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // The frame is created after the edits and browse buttons, so it would lie on top of them and
  // take their clicks if it were not lowered.
  frame->lower();

  Label(this, "CHC File Name :", QRect(16, 16, 257, 16));
  Placed(edChcFile, "edChcFile", QRect(16, 32, 257, 22));
  Placed(sbChcOpen, "sbChcOpen", QRect(280, 32, 23, 22));
  Label(this, "NEF File Name :", QRect(16, 60, 257, 16));
  Placed(edNefFile, "edNefFile", QRect(16, 76, 257, 22));
  Placed(sbNefOpen, "sbNefOpen", QRect(280, 76, 23, 22));
  const QIcon folder = style()->standardIcon(QStyle::SP_DirOpenIcon);
  sbChcOpen->setIcon(folder);
  sbNefOpen->setIcon(folder);

  Label(this, "Max Harmonic No. :", QRect(16, 108, 120, 22));
  Placed(seMaxHarm, "seMaxHarm", QRect(140, 108, 65, 22));
  // The analysis takes at most this many harmonics, so no job writes a file
  // it cannot analyse.
  seMaxHarm->setRange(kLowestMaxHarmonic, kHighestMaxHarmonic);
  seMaxHarm->setValue(kDefaultMaxHarmonic);

  Placed(rgNormMethod, "rgNormMethod", QRect(16, 134, 289, 50));
  const char* items[] = {"based on the &First Harmonic", "based on the &Longest radius"};
  for (int index = 0; index < 2; ++index) {
    auto* item = new QRadioButton(items[index], rgNormMethod);
    item->setGeometry(10, 16 + 15 * index, 270, 16);
    // The index becomes the button's id, which normMethod() reads back: 0 is the first harmonic, 1
    // the longest radius. Reordering the items changes that mapping.
    methodItems_->addButton(item, index);
  }
  methodItems_->button(0)->setChecked(true);

  Placed(OKBtn, "OKBtn", QRect(72, 197, 75, 25));
  Placed(CancelBtn, "CancelBtn", QRect(174, 197, 75, 25));
  OKBtn->setDefault(true);
  // A click on OK or Cancel leaves the focus where it is, so OK sees the
  // harmonic box as typed; Tab still reaches them.
  OKBtn->setFocusPolicy(Qt::TabFocus);
  CancelBtn->setFocusPolicy(Qt::TabFocus);
  seMaxHarm->installEventFilter(this);

  connect(sbChcOpen, &QToolButton::clicked, this, &TIniDlg::sbChcOpenClick);
  connect(sbNefOpen, &QToolButton::clicked, this, &TIniDlg::sbNefOpenClick);
  connect(OKBtn, &QPushButton::clicked, this, &TIniDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TIniDlg::CancelBtnClick);
}

// The .nef edit stays empty; only the name its save dialog will propose is set.
void TIniDlg::PresetChainFile(const QString& name) {
  edChcFile->setText(name);
  nefPreset_ = WithExtension(name, kNefExtension);
}

NormMethod TIniDlg::normMethod() const {
  return methodItems_->checkedId() == 1 ? NormMethod::LongestRadius : NormMethod::FirstHarmonic;
}

void TIniDlg::sbChcOpenClick() {
  const auto name = AppDialogs().OpenFileName(
      this, {.filter = kChcFilter, .fileName = edChcFile->text(), .mustExist = true});
  if (name) edChcFile->setText(*name);
  // Runs after a cancelled dialog too, so a name typed into the edit by hand also reaches the
  // proposal. Typing alone does not update it.
  nefPreset_ = WithExtension(edChcFile->text(), kNefExtension);
}

void TIniDlg::sbNefOpenClick() {
  const auto name = AppDialogs().SaveFileName(
      this, {.filter = kNefFilter, .fileName = nefPreset_, .overwritePrompt = true});
  if (name) edNefFile->setText(*name);
}

// Compares the text with the box's value, which stays at the last valid number while the text is
// not valid. With 20 in the box, typing "0" gives 1 and an empty text gives 20 again. "05" differs
// from "5" as text, so it is rewritten and counts as corrected too.
bool TIniDlg::ClampTypedHarmonic() {
  const QString typed = seMaxHarm->cleanText();
  if (typed == QString::number(seMaxHarm->value())) return false;
  bool isNumber = false;
  const int number = typed.toInt(&isNumber);
  seMaxHarm->setValue(isNumber ? std::clamp(number, kLowestMaxHarmonic, kHighestMaxHarmonic)
                               : seMaxHarm->value());
  seMaxHarm->selectAll();
  return true;
}

// Sees the box's events before the box does. FocusOut is passed on whatever the correction did,
// while a correcting Enter is swallowed; a second Enter finds text and value equal and goes
// through to OK.
bool TIniDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == seMaxHarm) {
    if (event->type() == QEvent::FocusOut) {
      ClampTypedHarmonic();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Enter would take the last valid value and press OK.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ClampTypedHarmonic()) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// When the focus has already left the box, as after Tab, the text was corrected then and this call
// accepts at once.
void TIniDlg::OKBtnClick() {
  if (ClampTypedHarmonic()) {
    seMaxHarm->setFocus();
    return;
  }
  accept();
}

void TIniDlg::CancelBtnClick() {
  reject();
}

}  // namespace tellix::harmonex
