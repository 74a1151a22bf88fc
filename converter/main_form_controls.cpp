// The main window's controls at their places and sizes, and its menus.
#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>

#include "converter/job_texts.h"
#include "converter/main_form.h"
#include "converter/program_identity.h"
#include "ui/growing_client.h"
#include "ui/standard_keys.h"
#include "ui/suite_icons.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::harmonex {
namespace {

constexpr int kClientWidth = 628;
constexpr int kClientHeight = 422;
// The status bar takes the strip below the grid and the memo, in the
// grid's smaller font.
constexpr int kStatusBarHeight = 13;
constexpr int kStatusPanelSpacing = 2;
constexpr int kGridRowHeight = 14;
constexpr int kGridRowNumberWidth = 20;
constexpr int kGridColumnWidths[] = {83, 84, 82, 83};
constexpr int kSmallFontPixels = 10;
constexpr int kSmallestGridFontPixels = 8;
// A grid cell keeps this much room on each side of its text.
constexpr int kGridCellMargin = 1;

// The grid's cells draw their text one pixel from their edges rather than
// the style's usual three, so that the seven-digit values fit the design's
// column widths.
class GridCellStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // The cell's text margin is this metric plus one.
    if (metric == PM_FocusFrameHMargin) return kGridCellMargin - 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The grid's smaller font, a pixel smaller still while the widest value of
// the seven-digit form would not fit the narrowest column (a stand-in font
// wider than the design's).
QFont GridFont(const QFont& windowFont) {
  const QString widest = QString::fromStdString(GridValueText(-8.888888e+88));
  const int narrowest =
      *std::min_element(std::begin(kGridColumnWidths), std::end(kGridColumnWidths));
  QFont font = windowFont;
  for (int pixels = kSmallFontPixels; pixels >= kSmallestGridFontPixels; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(widest) + 2 * kGridCellMargin <= narrowest) break;
  }
  return font;
}

// A black panel with a lowered bevel, and the paint box filling it.
QFrame* DisplayPanel(QWidget* client, const char* name, int x, PaintBox*& box,
                     const char* boxName) {
  auto* panel = Placed(new QFrame(client), name, QRect(x, 0, 257, 257));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::black);
  panel->setPalette(palette);
  box = Placed(new PaintBox(panel), boxName, QRect(2, 2, 253, 253));
  return panel;
}

// Enter presses a focused button as Space does, so that a user steps
// through the objects with Save/Next Obj. from the keyboard.
template <typename Button>
Button* PressedByEnter(Button* button) {
  button->setAutoDefault(true);
  return button;
}

BitButton* Button(QWidget* client, SuiteIcon icon, const char* caption, const char* name,
                  const QRect& geometry) {
  return PressedByEnter(Placed(new BitButton(SuiteIconOf(icon), caption, client), name, geometry));
}

}  // namespace

void TMainForm::CreateControls() {
  setWindowTitle(MainFormCaption(kIdentity));
  setFont(WindowFont());
  auto* client = new GrowingClient(QSize(kClientWidth, kClientHeight), this);
  setCentralWidget(client);

  Panel1 = DisplayPanel(client, "Panel1", 0, pbChcEf, "pbChcEf");
  Panel2 = DisplayPanel(client, "Panel2", 256, pbNef, "pbNef");

  edDataName = Placed(new QLineEdit(kIdleDataName, client), "edDataName", QRect(0, 296, 249, 21));
  edDataName->setReadOnly(true);
  mChainCode =
      Placed(new QPlainTextEdit(kIdleChainCode, client), "mChainCode", QRect(0, 320, 249, 89));
  mChainCode->setReadOnly(true);
  mChainCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A chain code line has no blanks to break at.
  mChainCode->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  sgNef = Placed(new QTableWidget(0, 4, client), "sgNef", QRect(248, 296, 377, 113));
  auto* cellStyle = new GridCellStyle;
  cellStyle->setParent(sgNef);
  sgNef->setStyle(cellStyle);
  const QFont gridFont = GridFont(font());
  sgNef->setFont(gridFont);
  sgNef->setHorizontalHeaderLabels({"a", "b", "c", "d"});
  sgNef->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgNef->setSelectionMode(QAbstractItemView::SingleSelection);
  sgNef->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sgNef->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int column = 0; column < 4; ++column)
    sgNef->setColumnWidth(column, kGridColumnWidths[column]);
  QHeaderView* rows = sgNef->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(kGridRowHeight);
  rows->setDefaultSectionSize(kGridRowHeight);
  rows->setFixedWidth(kGridRowNumberWidth);
  rows->setDefaultAlignment(Qt::AlignCenter);
  sgNef->horizontalHeader()->setFixedHeight(kGridRowHeight);
  sgNef->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  Bevel2 = Placed(new QFrame(client), "Bevel2", QRect(520, 0, 105, 297));
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  btDiscard = Button(client, SuiteIcon::Discard, "Discard", "btDiscard", QRect(528, 8, 89, 57));
  btPTurn = Button(client, SuiteIcon::TurnRight, "", "btPTurn", QRect(528, 72, 73, 41));
  sbPTurn = Placed(new SpinButton(client), "sbPTurn", QRect(600, 72, 17, 41));
  btMTurn = Button(client, SuiteIcon::TurnLeft, "", "btMTurn", QRect(528, 120, 73, 41));
  sbMTurn = Placed(new SpinButton(client), "sbMTurn", QRect(600, 120, 17, 41));
  btTurn = Button(client, SuiteIcon::TurnHalf, "Turn 180deg", "btTurn", QRect(528, 168, 89, 57));
  btSave = Button(client, SuiteIcon::Save, "Save/Next Obj.", "btSave", QRect(528, 232, 89, 57));
  btStart = Button(client, SuiteIcon::Start, "Start !!", "btStart", QRect(528, 232, 89, 57));
  btStart->raise();
  btDefault = PressedByEnter(Placed(new QPushButton(DefaultTurnCaption(false), client), "btDefault",
                                    QRect(360, 264, 153, 25)));

  // Three panels side by side, the last one stretching to the right edge.
  StatusBar = Placed(new QFrame(client), "StatusBar",
                     QRect(0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight));
  StatusBar->setFont(gridFont);
  auto* panelRow = new QHBoxLayout(StatusBar);
  panelRow->setContentsMargins(0, 0, 0, 0);
  panelRow->setSpacing(kStatusPanelSpacing);
  const struct {
    const char* text;
    int width;
  } panels[] = {{kIdleFilePanel, 200}, {kIdleHarmonicPanel, 100}, {kIdleStatusPanel, 50}};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new QLabel(panels[i].text, StatusBar);
    statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    statusPanels_[i]->setIndent(kStatusPanelSpacing);
    statusPanels_[i]->setMinimumWidth(panels[i].width);
    if (i < 2) statusPanels_[i]->setMaximumWidth(panels[i].width);
    panelRow->addWidget(statusPanels_[i], i == 2 ? 1 : 0);
  }

  QMenu* files = menuBar()->addMenu("&Files");
  miOpenFile = Named(files->addAction("&Open CHC"), "miOpenFile");
  files->addSeparator();
  miExit = Named(files->addAction("&Exit"), "miExit");
  AddStandardKey(miOpenFile, UsualCommand::Open);
  AddStandardKey(miExit, UsualCommand::Quit);
  QMenu* help = menuBar()->addMenu("&Help");
  miAbout = Named(help->addAction("&About"), "miAbout");

  client->NoteDesignGeometry();
  client->SetLayOut([this, client](QSize grown) { LayOutControls(*client, grown); });
}

// The two displays grow as squares, as far as both the added width (shared
// by the two) and the added height allow; the button column keeps to the
// right edge, the lower row moves down under the displays, and the grid and
// the memo take the rest of the width and height.
void TMainForm::LayOutControls(const GrowingClient& client, QSize grown) {
  const int dw = grown.width();
  const int dh = grown.height();
  const int g = std::min(dw / 2, dh);
  client.Place(Panel1, 0, 0, g, g);
  client.Place(pbChcEf, 0, 0, g, g);
  client.Place(Panel2, g, 0, g, g);
  client.Place(pbNef, 0, 0, g, g);
  client.Place(Bevel2, dw, 0, 0, g);
  for (QWidget* button : {static_cast<QWidget*>(btDiscard), static_cast<QWidget*>(btPTurn),
                          static_cast<QWidget*>(sbPTurn), static_cast<QWidget*>(btMTurn),
                          static_cast<QWidget*>(sbMTurn), static_cast<QWidget*>(btTurn),
                          static_cast<QWidget*>(btSave), static_cast<QWidget*>(btStart)})
    client.Place(button, dw, 0, 0, 0);
  client.Place(btDefault, 2 * g, g, 0, 0);
  client.Place(edDataName, 0, g, 0, 0);
  client.Place(mChainCode, 0, g, 0, dh - g);
  client.Place(sgNef, 0, g, dw, dh - g);
  client.Place(StatusBar, 0, dh, dw, 0);
  // The added width goes to the four value columns alike, the rest of it to
  // the last.
  const int columns = static_cast<int>(std::size(kGridColumnWidths));
  for (int column = 0; column < columns; ++column)
    sgNef->setColumnWidth(column, kGridColumnWidths[column] + dw / columns +
                                      (column == columns - 1 ? dw % columns : 0));
}

}  // namespace tellix::harmonex
