/*
 * Builds a fixed-size tool window of four tabs whose widgets themselves hold the drawing options;
 * Settings and Margins read them afresh on each call. The constructor creates the tabs, then sets
 * the two label fonts that the font buttons can replace. The colour of each overlapped contour is
 * kept as its button's text colour, written by ChooseColour and read back through CaptionColour.
 * DrawOptionBoxCreate places the window beside the main form and shows it, and the handlers given
 * to SetShowHandlers run when it is shown or closed.
 */
#include "printing/draw_option_box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabBar>

#include "ui/app_dialogs.h"
#include "ui/fixed_window.h"
#include "ui/spin_edit.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::pagette {
namespace {

// The design's 192 pixels hold its texts in MS Sans Serif; the fonts that
// stand in for it on Linux are wider, so the window is too.
constexpr int kClientWidth = 232;
// 232 - 14 = 218: a group box placed at x = 4 ends at 222, which leaves 10 pixels on the right.
constexpr int kGroupWidth = kClientWidth - 14;
constexpr int kClientHeight = 253;
constexpr int kFontPixels = 12;
constexpr int kMaxLineWidth = 10;
constexpr int kMaxPerPageWithoutFile = 20;
// The order matters: a style's position here is the list index that Settings passes on in
// OverlappedStyle.
const char* const kLineStyleNames[kLineStyleCount] = {"Solid", "Dash", "Dot", "Dash Dot",
                                                      "Dash Dot Dot"};

QLabel* Label(QWidget* parent, const char* text, const QRect& geometry) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setGeometry(geometry);
  return label;
}

// Each box starts ticked, so a new window has every contour choice switched on.
QCheckBox* CheckBox(QWidget* parent, const char* text, const char* name, int y) {
  auto* box = Placed(new QCheckBox(QString::fromLatin1(text), parent), name, QRect(10, y, 190, 18));
  box->setChecked(true);
  return box;
}

QComboBox* StyleList(QWidget* parent, const char* name, int y) {
  auto* list = Placed(new QComboBox(parent), name, QRect(56, y, 120, 22));
  for (const char* style : kLineStyleNames) list->addItem(QString::fromLatin1(style));
  return list;
}

QPushButton* ColourButton(QWidget* parent, const char* name, int y) {
  auto* button = Placed(new QPushButton(QStringLiteral("C"), parent), name, QRect(184, y, 22, 22));
  QFont font = button->font();
  font.setBold(true);
  font.setUnderline(true);
  button->setFont(font);
  QPalette palette = button->palette();
  // Black is set explicitly because this palette entry is the stored setting; otherwise the first
  // colour read would depend on the desktop's theme.
  palette.setColor(QPalette::ButtonText, Qt::black);
  button->setPalette(palette);
  return button;
}

// A combo box with nothing selected reports -1, which becomes 0, the solid line.
int StyleIndex(const QComboBox& list) {
  return std::max(0, list.currentIndex());
}

}  // namespace

// setColor without a colour group writes all groups, so the same colour is read back whether the
// button is active, inactive or disabled.
QColor CaptionColour(const QPushButton& button) {
  return button.palette().color(QPalette::ButtonText);
}

// The main form is the Qt parent, which deletes this window along with itself, and also the form
// PlaceBeside measures, so it must not be null when DrawOptionBoxCreate runs.
TDrawOptionBox::TDrawOptionBox(QWidget* mainForm)
    : QWidget(mainForm, FixedWindowFlags(Qt::Tool)), mainForm_(mainForm) {
  setObjectName(QStringLiteral("DrawOptionBox"));
  setWindowTitle(QStringLiteral("Draw Option Box"));
  setFont(WindowFont(QStringLiteral("MS Sans Serif"), kFontPixels));
  setFixedSize(kClientWidth, kClientHeight);
  PageControl1 =
      Placed(new QTabWidget(this), "PageControl1", QRect(0, 0, kClientWidth, kClientHeight));
  // Four tabs side by side in the narrow window rather than two and a pair
  // of scroll arrows.
  PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
  PageControl1->setUsesScrollButtons(false);
  // Each call appends its own tab, so the order of the calls is the order of the tabs.
  CreateLayoutTab();
  CreateContourTab();
  CreatePageTab();
  CreateFontTab();
  const LabelFonts defaults = DefaultLabelFonts();
  // These two members hold the chosen fonts, not dialogs; each is also the font its dialog opens
  // with.
  FontDialog1 = defaults.prinNumber;
  FontDialog2 = defaults.contourExplanation;
}

// The page is created without a parent; addTab hands it to the tab widget, which then owns it and
// the controls on it.
void TDrawOptionBox::CreateLayoutTab() {
  auto* tab = new QWidget;
  PageControl1->addTab(tab, QStringLiteral("Layout"));
  Label(tab, "No. of Prin Per Page :", QRect(8, 12, 150, 16));
  sePrinNumPerPage = SpinEdit(tab, "sePrinNumPerPage", QRect(160, 8, 56, 22), 1,
                              kMaxPerPageWithoutFile, kDefaultPerPage);
  rgArrange = Placed(new QGroupBox(QStringLiteral("Arrange Each Prin in ..."), tab), "rgArrange",
                     QRect(4, 38, kGroupWidth, 46));
  rbRow =
      Placed(new QRadioButton(QStringLiteral("Row"), rgArrange), "rbRow", QRect(12, 20, 70, 18));
  rbColumn = Placed(new QRadioButton(QStringLiteral("Column"), rgArrange), "rbColumn",
                    QRect(112, 20, 90, 18));
  // Radio buttons with the same parent exclude each other, so one of the two stays checked and
  // Settings needs to test only rbColumn.
  rbRow->setChecked(true);
  auto* shown = Placed(new QGroupBox(QStringLiteral("Select Drawn Contours ..."), tab), "gbSelect",
                       QRect(4, 90, kGroupWidth, 106));
  cbOverlapped = CheckBox(shown, "Overlapped Contours", "cbOverlapped", 20);
  cbMinus = CheckBox(shown, "-2StD Contour", "cbMinus", 40);
  cbMean = CheckBox(shown, "Mean Contour", "cbMean", 60);
  cbPlus = CheckBox(shown, "+2StD Contour", "cbPlus", 80);
}

void TDrawOptionBox::CreateContourTab() {
  auto* tab = new QWidget;
  PageControl1->addTab(tab, QStringLiteral("Contour"));
  auto* widths = Placed(new QGroupBox(QStringLiteral("Line Width ( pixel(s) )"), tab), "gbWidth",
                        QRect(4, 4, kGroupWidth, 104));
  Label(widths, "Overlapped Contours : ", QRect(8, 18, 160, 16));
  // Each entry points at the member to fill, so the loop can create a spin box and store it in one
  // step. The members must be filled here, because Settings dereferences them unchecked.
  const struct {
    const char* caption;
    const char* name;
    QSpinBox** edit;
  } kinds[] = {{"-2StD", "seOverlappedMinus", &seOverlappedMinus},
               {"Mean", "seOverlappedMean", &seOverlappedMean},
               {"+2StD", "seOverlappedPlus", &seOverlappedPlus}};
  // The columns are 70 pixels apart: the spin boxes start at 8, 78 and 148, and the last ends at
  // 204, inside the 218 of the group box.
  for (int i = 0; i < 3; ++i) {
    Label(widths, kinds[i].caption, QRect(12 + 70 * i, 36, 56, 14));
    *kinds[i].edit = SpinEdit(widths, kinds[i].name, QRect(8 + 70 * i, 50, 56, 22), 1,
                              kMaxLineWidth, kDefaultLineWidth);
  }
  Label(widths, "Other Contour :", QRect(8, 80, 130, 16));
  seOther =
      SpinEdit(widths, "seOther", QRect(148, 76, 56, 22), 1, kMaxLineWidth, kDefaultLineWidth);

  auto* styles = Placed(new QGroupBox(QStringLiteral("Line Style for Overlapped Contours"), tab),
                        "gbStyle", QRect(4, 112, kGroupWidth, 108));
  const char* const rows[] = {"-2StD", "Mean", "+2StD"};
  // The rows are 28 pixels apart; each label starts 4 below its list (24 against 20, 52 against
  // 48, 80 against 76) so that its text lines up with the taller control.
  for (int i = 0; i < 3; ++i) Label(styles, rows[i], QRect(8, 24 + 28 * i, 44, 16));
  cobMinus = StyleList(styles, "cobMinus", 20);
  cobMean = StyleList(styles, "cobMean", 48);
  cobPlus = StyleList(styles, "cobPlus", 76);
  MinusCButton = ColourButton(styles, "MinusCButton", 20);
  MeanCButton = ColourButton(styles, "MeanCButton", 48);
  PlusCButton = ColourButton(styles, "PlusCButton", 76);
  connect(MinusCButton, &QPushButton::clicked, this, &TDrawOptionBox::MinusCButtonClick);
  connect(MeanCButton, &QPushButton::clicked, this, &TDrawOptionBox::MeanCButtonClick);
  connect(PlusCButton, &QPushButton::clicked, this, &TDrawOptionBox::PlusCButtonClick);
}

void TDrawOptionBox::CreatePageTab() {
  auto* tab = new QWidget;
  PageControl1->addTab(tab, QStringLiteral("Page"));
  // The spin boxes sit where their margins lie on the page. Their upper limits keep part of the
  // page free: top and bottom take at most 30 + 50 = 80 percent, left and right at most 60.
  auto* margins = Placed(new QGroupBox(QStringLiteral("Page Margin (%)"), tab), "gbMargin",
                         QRect(4, 4, kGroupWidth, 150));
  Label(margins, "Top", QRect(92, 20, 50, 16));
  seTop = SpinEdit(margins, "seTop", QRect(80, 36, 56, 22), 0, 30, 15);
  Label(margins, "Left", QRect(12, 66, 50, 16));
  seLeft = SpinEdit(margins, "seLeft", QRect(8, 82, 56, 22), 0, 30, 10);
  Label(margins, "Right", QRect(160, 66, 50, 16));
  seRight = SpinEdit(margins, "seRight", QRect(152, 82, 56, 22), 0, 30, 10);
  Label(margins, "Bottom", QRect(86, 100, 60, 16));
  seBottom = SpinEdit(margins, "seBottom", QRect(80, 116, 56, 22), 0, 50, 20);
}

void TDrawOptionBox::CreateFontTab() {
  auto* tab = new QWidget;
  PageControl1->addTab(tab, QStringLiteral("Font"));
  auto* fonts = Placed(new QGroupBox(QStringLiteral("Select Font For..."), tab), "gbFont",
                       QRect(4, 4, kGroupWidth, 150));
  Label(fonts, "Prin Number :", QRect(8, 22, 200, 16));
  btFontPrinNum = Placed(new QPushButton(QStringLiteral("Select Font"), fonts), "btFontPrinNum",
                         QRect(80, 40, 120, 25));
  Label(fonts, "Contour Explanation :", QRect(8, 74, 200, 16));
  btFontContourExplanation = Placed(new QPushButton(QStringLiteral("Select Font"), fonts),
                                    "btFontContourExplanation", QRect(80, 92, 120, 25));
  connect(btFontPrinNum, &QPushButton::clicked, this, &TDrawOptionBox::btFontPrinNumClick);
  connect(btFontContourExplanation, &QPushButton::clicked, this,
          &TDrawOptionBox::btFontContourExplanationClick);
}

// Returns a copy of the current choices, which later changes in the window don't touch. Both alone
// and styles run in the order -2StD, Mean, +2StD, and that order must be kept. Margins and label
// fonts are not part of it.
DrawSettings TDrawOptionBox::Settings() const {
  DrawSettings settings;
  settings.arrangement = rbColumn->isChecked() ? Arrangement::Column : Arrangement::Row;
  settings.overlapped = cbOverlapped->isChecked();
  settings.alone = {cbMinus->isChecked(), cbMean->isChecked(), cbPlus->isChecked()};
  settings.styles = {
      OverlappedStyle{StyleIndex(*cobMinus), CaptionColour(*MinusCButton),
                      seOverlappedMinus->value()},
      OverlappedStyle{StyleIndex(*cobMean), CaptionColour(*MeanCButton), seOverlappedMean->value()},
      OverlappedStyle{StyleIndex(*cobPlus), CaptionColour(*PlusCButton),
                      seOverlappedPlus->value()}};
  settings.otherWidth = seOther->value();
  settings.perPage = sePrinNumPerPage->value();
  return settings;
}

MarginPercents TDrawOptionBox::Margins() const {
  // The values are matched by position: top, bottom, left, right. An untouched window gives 15,
  // 20, 10, 10.
  return {seTop->value(), seBottom->value(), seLeft->value(), seRight->value()};
}

// Replaces both handlers at once; an empty function switches that call off. Set them before
// DrawOptionBoxCreate if the first showing is to be reported.
void TDrawOptionBox::SetShowHandlers(std::function<void()> shown, std::function<void()> closed) {
  shown_ = std::move(shown);
  closed_ = std::move(closed);
}

// Only the line styles go back to the first entry; the other options keep their values. Moving
// before showing lets the window appear in its place instead of jumping there.
void TDrawOptionBox::DrawOptionBoxCreate() {
  for (QComboBox* list : {cobMinus, cobMean, cobPlus}) list->setCurrentIndex(0);
  PlaceBeside();
  show();
}

void TDrawOptionBox::PlaceBeside() {
  const QRect main = mainForm_->frameGeometry();
  // QRect::right() is one less than left + width, so the sum is used: a form at 100 that is 400
  // wide puts this window at 500, just past its frame.
  move(main.left() + main.width(), main.top());
}

void TDrawOptionBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt also sends a show event when the window system restores a minimised window, so the handler
  // has to bear being called more than once.
  if (shown_) shown_();  // DrawOptionBoxShow
}

void TDrawOptionBox::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);  // hides; the settings stay
  // Qt hides the window only after this event returns, so the handler still finds it visible.
  if (closed_) closed_();      // DrawOptionBoxClose
}

// The dialog opens with the present colour. An empty result leaves the button as it was; otherwise
// the new text colour is the stored choice, which the next call of Settings picks up.
void TDrawOptionBox::ChooseColour(QPushButton* button) {
  const auto colour = AppDialogs().ChooseColor(this, CaptionColour(*button));
  if (!colour) return;
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, *colour);
  button->setPalette(palette);
}

void TDrawOptionBox::MinusCButtonClick() {
  ChooseColour(MinusCButton);
}

void TDrawOptionBox::MeanCButtonClick() {
  ChooseColour(MeanCButton);
}

void TDrawOptionBox::PlusCButtonClick() {
  ChooseColour(PlusCButton);
}

void TDrawOptionBox::btFontPrinNumClick() {
  // Without a chosen font the old one stays. No handler is called here, so whoever draws has to
  // read the member again.
  if (const auto font = AppDialogs().ChooseFont(this, FontDialog1)) FontDialog1 = *font;
}

void TDrawOptionBox::btFontContourExplanationClick() {
  if (const auto font = AppDialogs().ChooseFont(this, FontDialog2)) FontDialog2 = *font;
}

}  // namespace tellix::pagette
