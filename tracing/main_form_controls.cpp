// The main window's controls at their places and sizes, its menus and its
// pop-up menus.
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>

#include "tracing/histogram_picture.h"
#include "tracing/main_form.h"
#include "tracing/program_identity.h"
#include "tracing/selection_box.h"
#include "ui/spin_edit.h"
#include "ui/standard_keys.h"
#include "ui/suite_icons.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::rimtrace {
namespace {

// Builds the main window at fixed pixel positions and keeps the image area filling it as the
// window grows. CreateControls makes the status bar first, then the central widget, then the tabs,
// the image area and the menus, because the bar's height sets the client height and the later
// controls sit inside the central widget. Most widgets are kept in members of the form, through
// which the step handlers reach them; several radio items have no member and are found again by
// their order within their group. Once the window is up, eventFilter passes the client's resizes
// on to FitImageArea.
constexpr int kClientWidth = 747;
constexpr int kClientHeight = 553;
// The page control's share of the client width, and the x at which the tool bar and the scroll box
// begin. At the starting width these two have 747 - 177 = 570 pixels, so the last tool button,
// ending at 452 + 96 = 548, still fits.
constexpr int kControlWidth = 177;
constexpr int kToolBarHeight = 30;
// The first two are fixed widths; the third is only a least width, as the last panel stretches.
constexpr int kStatusPanelWidths[] = {178, 400, 50};
// The number and the name; the folder has the rest of the grid's width.
constexpr int kFileGridColumnWidths[] = {20, 87};
constexpr int kFileGridRowHeight = 15;
constexpr int kFileGridRows = 50;  // below the headings
// The step buttons and, beside them, their values: wide enough for the
// largest minimum size.
constexpr int kStepButtonX = 18;
// A button ends at 18 + 93 = 111, one pixel before the values at x 112, and a value ends at 112 +
// 60 = 172, inside the 177 pixels of the page control. Widening one column means moving the other.
constexpr int kStepButtonWidth = 93;
constexpr int kValueX = 112;
constexpr int kValueWidth = 60;

// Callers pass a y two pixels below that of the button on the same row, so a button from 68 to 93
// has its value from 70 to 92 beside it.
QRect ValueGeometry(int y) {
  return {kValueX, y, kValueWidth, 22};
}

// The y given here is the top of the row; the check box and the value of the same row are placed
// relative to it.
QPushButton* StepButton(QWidget* parent, const char* caption, const char* name, int y) {
  auto* button =
      Placed(new QPushButton(caption, parent), name, QRect(kStepButtonX, y, kStepButtonWidth, 25));
  // Enter presses the focused button, so the user walks the steps from the
  // keyboard.
  button->setAutoDefault(true);
  return button;
}

// Takes the y of the row's button, not its own: four pixels down centre a box 17 high on a button
// 25 high. The box ends at 2 + 16 = 18, exactly where the button starts.
QCheckBox* StepCheck(QWidget* parent, const char* name, int y, bool checked) {
  auto* box = Placed(new QCheckBox(parent), name, QRect(2, y + 4, 16, 17));
  box->setChecked(checked);
  return box;
}

// Radio buttons with the same parent exclude one another, so the group box makes the choice
// single. The creation order matters: scaleIncluded, scanDirection and brightObjects pick a button
// by its index among the group's children, so a new item put before the others would change what
// they read.
QRadioButton* Item(QGroupBox* group, const char* caption, const QRect& geometry, bool checked) {
  auto* item = new QRadioButton(caption, group);
  item->setGeometry(geometry);
  item->setChecked(checked);
  return item;
}

// A height of 26 at y 2 leaves two pixels free above and below in the bar of 30.
QToolButton* ToolButton(QWidget* parent, SuiteIcon icon, const char* caption, const char* name,
                        int x, int width) {
  auto* button = Placed(new QToolButton(parent), name, QRect(x, 2, width, 26));
  button->setIcon(SuiteIconOf(icon));
  button->setText(caption);
  button->setToolTip(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return button;
}

}  // namespace

// The order of the calls is fixed by what they use: CreateImageArea asks for centralWidget(), and
// the three tab methods put their controls on the TabSheet pages, so both must exist by then.
void TMainForm::CreateControls() {
  setFont(WindowFont());
  setWindowTitle(MainFormCaption(kIdentity));
  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName("sbStatus");
  sbStatus->setSizeGripEnabled(false);
  // The last panel reaches to the end of the bar, so a long zoom factor
  // still shows whole.
  for (int i = 0; i < 3; ++i) {
    statusPanels[i] = Named(new QLabel(sbStatus), QString("StatusPanel%1").arg(i).toLatin1());
    statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const bool last = i == 2;
    if (last)
      statusPanels[i]->setMinimumWidth(kStatusPanelWidths[i]);
    else
      statusPanels[i]->setFixedWidth(kStatusPanelWidths[i]);
    // A stretch of 1 gives the last panel the bar's spare width, while the 0 of the others keeps
    // them from taking part.
    sbStatus->addWidget(statusPanels[i], last ? 1 : 0);
  }
  setStatusBar(sbStatus);
  // The bar is as high as its text needs; the controls have the rest.
  const int clientHeight = kClientHeight - sbStatus->sizeHint().height();
  // The window starts at its client size and may grow; the image area
  // grows with it.
  auto* client = new QWidget(this);
  // The minimum keeps the user from shrinking the client below the size the fixed positions were
  // laid out for; growing stays possible.
  client->setMinimumSize(kClientWidth, clientHeight);
  client->resize(kClientWidth, clientHeight);
  // The filter leads to FitImageArea, which uses pcControl, toolBar_ and ScrollBox. They are made
  // further down, so no resize event of the client may be delivered before CreateControls has
  // finished.
  client->installEventFilter(this);
  setCentralWidget(client);

  pcControl = Placed(new QTabWidget(client), "pcControl", QRect(0, 0, kControlWidth, clientHeight));
  // The three tabs share the page control's narrow width.
  pcControl->setUsesScrollButtons(false);
  pcControl->setElideMode(Qt::ElideNone);
  pcControl->tabBar()->setStyleSheet("QTabBar::tab { padding: 3px 8px; }");
  // The pages are made without a parent; addTab puts them into the tab widget, which owns them
  // from then on.
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  TabSheet3 = Named(new QWidget, "TabSheet3");
  pcControl->addTab(TabSheet1, "Processing");
  pcControl->addTab(TabSheet2, "Files");
  pcControl->addTab(TabSheet3, "Config");
  CreateProcessingTab();
  CreateFilesTab();
  CreateConfigTab();
  CreateImageArea();

  CreateMenus();
}

// Watches the client without consuming anything: the base class decides the result, so the client
// still gets its own resize event.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) FitImageArea();
  return QMainWindow::eventFilter(watched, event);
}

// The page control keeps its width; the tool bar and the scroll box take
// the rest of the client area.
void TMainForm::FitImageArea() {
  const QSize client = centralWidget()->size();
  pcControl->resize(kControlWidth, client.height());
  // A resize is enough here, because the bar's corner never moves. For a client 1047 wide the bar
  // becomes 1047 - 177 = 870 wide.
  toolBar_->resize(client.width() - kControlWidth, kToolBarHeight);
  ScrollBox->setGeometry(kControlWidth, kToolBarHeight, client.width() - kControlWidth,
                         client.height() - kToolBarHeight);
}

// Rows follow each other every 30 pixels, from 8 to 278, in the order the steps are run. Qt's Tab
// key order follows the creation order, so moving a statement also moves its control in the
// keyboard order.
void TMainForm::CreateProcessingTab() {
  QWidget* tab = TabSheet1;
  btLoadImage = StepButton(tab, "Load Image", "btLoadImage", 8);
  // The check boxes run nothing themselves: they decide which button gets the focus after the step
  // before. With this one ticked, loading an image leads to Select Area, otherwise to Gray Scale.
  cbSelectArea = StepCheck(tab, "cbSelectArea", 38, true);
  btSelectArea = StepButton(tab, "Select Area", "btSelectArea", 38);
  btGrayScale = StepButton(tab, "Gray Scale", "btGrayScale", 68);
  cbProcessColor = Placed(new QComboBox(tab), "cbProcessColor", ValueGeometry(70));
  // The index of an entry is the channel number handed to GrayScale, so R, G and B have to stay at
  // 0, 1 and 2.
  cbProcessColor->addItems({"R", "G", "B"});
  btMakeHisto = StepButton(tab, "Make Histogram", "btMakeHisto", 98);
  btBinarizeImage = StepButton(tab, "Binarize Image", "btBinarizeImage", 128);
  // The limits equal those of tbHistogram below. The two controls copy their values to each other,
  // and a narrower range on one side would clip the other.
  seBinarizeImage =
      SpinEdit(tab, "seBinarizeImage", ValueGeometry(130), 0, 255, 0, "Threshold Value");
  cbEroDilFilter = StepCheck(tab, "cbEroDilFilter", 158, true);
  btEroDilFilter = StepButton(tab, "Ero Dil Filter", "btEroDilFilter", 158);
  seEroDilFilter = SpinEdit(tab, "seEroDilFilter", ValueGeometry(160), 0, 10, 1, "Repeat Times");
  cbDilEroFilter = StepCheck(tab, "cbDilEroFilter", 188, false);
  btDilEroFilter = StepButton(tab, "Dil Ero Filter", "btDilEroFilter", 188);
  // No limits of its own: as far as the spin edit's numbers go.
  seDilEroFilter = SpinEdit(tab, "seDilEroFilter", ValueGeometry(190), 0, 99999, 0, "Repeat Times");
  btLabelingObject = StepButton(tab, "Labeling Object", "btLabelingObject", 218);
  seLabelingObject =
      SpinEdit(tab, "seLabelingObject", ValueGeometry(220), 0, 10000, 500, "Minimum Size");
  btChainCoding = StepButton(tab, "Chain Coding", "btChainCoding", 248);
  btSaveToFile = StepButton(tab, "Save to File", "btSaveToFile", 278);

  pnHistgram = Placed(new QGroupBox("Gray Level", tab), "pnHistgram", QRect(8, 316, 156, 80));
  // Without the automatic fill the box would not paint its Window colour, and the white set in the
  // palette would not show.
  pnHistgram->setAutoFillBackground(true);
  QPalette white = pnHistgram->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnHistgram->setPalette(white);
  imHistogram = Placed(new QLabel(pnHistgram), "imHistogram",
                       QRect(8, 18, kHistogramWidth, kHistogramHeight));
  // Shows an empty picture until Make Histogram has one to draw.
  imHistogram->setPixmap(QPixmap::fromImage(BlankHistogramPicture()));
  tbHistogram = Placed(new QSlider(Qt::Horizontal, tab), "tbHistogram", QRect(4, 400, 164, 28));
  tbHistogram->setRange(0, 255);
  tbHistogram->setTickInterval(10);
  tbHistogram->setTickPosition(QSlider::TicksAbove);
}

// The rows start without items, so item() gives null for a row until a file has been entered
// there; columns 1 and 2 hold the name and the folder that Load Image reads.
void TMainForm::CreateFilesTab() {
  QWidget* tab = TabSheet2;
  sgFiles = Placed(new QTableWidget(kFileGridRows, 3, tab), "sgFiles", QRect(0, 0, 171, 380));
  sgFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Names and folders too long for their column keep both their ends.
  sgFiles->setTextElideMode(Qt::ElideMiddle);
  sgFiles->verticalHeader()->hide();
  sgFiles->verticalHeader()->setDefaultSectionSize(kFileGridRowHeight);
  sgFiles->horizontalHeader()->setFixedHeight(kFileGridRowHeight + 2);
  for (int column = 0; column < 2; ++column)
    sgFiles->setColumnWidth(column, kFileGridColumnWidths[column]);
  // Within the grid, so no column runs out of sight: a long folder is cut in
  // its middle like a long name. The stretched column never narrows below
  // the width it had before, hence the least width first.
  QHeaderView* headings = sgFiles->horizontalHeader();
  headings->resizeSection(2, headings->minimumSectionSize());
  headings->setStretchLastSection(true);
  const struct {
    const char* caption;
    const char* name;
    // The address of the form's member, through which the loop stores the label it makes. The
    // caption labels beside them are not kept.
    QLabel** counter;
    int y;
  } counters[] = {{"Total :", "lbTotal", &lbTotal, 390},
                  {"Processed : ", "lbProcessed", &lbProcessed, 410},
                  {"Remain :", "lbRemain", &lbRemain, 430}};
  for (const auto& counter : counters) {
    Placed(new QLabel(counter.caption, tab), "", QRect(8, counter.y, 70, 17));
    *counter.counter = Placed(new QLabel(tab), counter.name, QRect(84, counter.y, 80, 17));
  }
  lbProcessed->setText("0");
  Placed(new QLabel("Progress ...", tab), "", QRect(8, 452, 120, 17));
  ggProgress = Placed(new QProgressBar(tab), "ggProgress", QRect(8, 470, 156, 18));
  // The bar counts in percent, not in files: one file saved out of three shows 33.
  ggProgress->setRange(0, 100);
  ggProgress->setValue(0);
}

// Sets the starting choices: dark objects, a scale of 30 x 30 mm included, scanned along Y with
// the scale at the top. Items without a member are read by index, so their order within a group is
// part of the code that reads them.
void TMainForm::CreateConfigTab() {
  QWidget* tab = TabSheet3;
  rgObjectColor = Placed(new QGroupBox("Object Color", tab), "rgObjectColor", QRect(4, 4, 163, 62));
  Item(rgObjectColor, "Bright (White)", QRect(10, 18, 140, 18), false);
  Item(rgObjectColor, "Dark (Black)", QRect(10, 38, 140, 18), true);

  rgPresenceOfScale =
      Placed(new QGroupBox("Scale Included", tab), "rgPresenceOfScale", QRect(4, 72, 163, 42));
  Item(rgPresenceOfScale, "Yes", QRect(10, 18, 60, 18), true);
  Item(rgPresenceOfScale, "No", QRect(85, 18, 60, 18), false);

  gbScaleSize =
      Placed(new QGroupBox("Scale Size (mm)", tab), "gbScaleSize", QRect(4, 120, 163, 48));
  seScaleSizeX = SpinEdit(gbScaleSize, "seScaleSizeX", QRect(8, 18, 62, 22), 0, 10000, 30);
  Placed(new QLabel("X", gbScaleSize), "", QRect(76, 21, 12, 17));
  seScaleSizeY = SpinEdit(gbScaleSize, "seScaleSizeY", QRect(92, 18, 62, 22), 0, 1000, 30);

  rgScanDirection =
      Placed(new QGroupBox("Scan Direction", tab), "rgScanDirection", QRect(4, 174, 163, 42));
  // Y stands at index 0 and X at index 1; scanDirection tests index 1 and returns 1 for X.
  Item(rgScanDirection, "Y", QRect(10, 18, 60, 18), true);
  Item(rgScanDirection, "X", QRect(85, 18, 60, 18), false);

  rgScalePosition =
      Placed(new QGroupBox("Scale Position", tab), "rgScalePosition", QRect(4, 222, 163, 86));
  rbTop = Placed(new QRadioButton("Top", rgScalePosition), "rbTop", QRect(58, 18, 60, 18));
  rbLeft = Placed(new QRadioButton("Left", rgScalePosition), "rbLeft", QRect(8, 40, 60, 18));
  rbRight = Placed(new QRadioButton("Right", rgScalePosition), "rbRight", QRect(100, 40, 60, 18));
  rbBottom = Placed(new QRadioButton("Bottom", rgScalePosition), "rbBottom", QRect(58, 62, 70, 18));
  // Top checked with Left and Right disabled is the state EnableScalePositions gives for a scan
  // along Y, so the tab starts consistent without calling it.
  rbTop->setChecked(true);
  rbLeft->setEnabled(false);
  rbRight->setEnabled(false);

  rgConnection = Placed(new QGroupBox("Connection", tab), "rgConnection", QRect(4, 360, 163, 42));
  Item(rgConnection, "4", QRect(10, 18, 40, 18), false);
  Item(rgConnection, "8", QRect(85, 18, 40, 18), true);
  rgConnection->hide();

  btSelectImageFiles = Placed(new QPushButton("Proceed to Processing", tab), "btSelectImageFiles",
                              QRect(4, 318, 163, 30));
  btSelectImageFiles->setToolTip("CLICK ME after checking configurations");
}

// Puts both images and the selection box on one canvas inside the scroll box. They start with no
// size, as there is no picture yet.
void TMainForm::CreateImageArea() {
  QWidget* client = centralWidget();
  toolBar_ = Placed(new QWidget(client), "ToolBar",
                    QRect(kControlWidth, 0, kClientWidth - kControlWidth, kToolBarHeight));
  QWidget* toolBar = toolBar_;
  btCurrent = ToolButton(toolBar, SuiteIcon::ImageAfter, "After Processing", "btCurrent", 2, 118);
  btPrevious =
      ToolButton(toolBar, SuiteIcon::ImageBefore, "Before Processing", "btPrevious", 122, 124);
  btEnlarge = ToolButton(toolBar, SuiteIcon::ZoomIn, "Zoom In", "btEnlarge", 256, 96);
  btNormal = ToolButton(toolBar, SuiteIcon::ZoomOriginal, "Original", "btNormal", 354, 96);
  btReduce = ToolButton(toolBar, SuiteIcon::ZoomOut, "Zoom Out", "btReduce", 452, 96);

  ScrollBox = Placed(new QScrollArea(client), "ScrollBox",
                     QRect(kControlWidth, kToolBarHeight, kClientWidth - kControlWidth,
                           client->height() - kToolBarHeight));
  auto* canvas = new QWidget;
  canvas->setObjectName("ImageCanvas");
  // The scroll area takes ownership of the canvas. It does not resize the canvas to its viewport
  // by default, so the canvas keeps the size it is given and scrolls when it is larger.
  ScrollBox->setWidget(canvas);
  // With this policy a right click emits customContextMenuRequested instead of going to the
  // widget's own handler.
  ScrollBox->setContextMenuPolicy(Qt::CustomContextMenu);
  Image1 = Placed(new QLabel(canvas), "Image1", QRect(0, 0, 0, 0));
  Image2 = Placed(new QLabel(canvas), "Image2", QRect(0, 0, 0, 0));
  // The pixmap is stretched to the label, so zooming needs no new picture, just another label
  // size: 160 x 120 at a factor of 0.25 is a label of 40 x 30.
  for (QLabel* image : {Image1, Image2}) image->setScaledContents(true);
  Image2->hide();
  // Made after the images, so it lies above them among the canvas's children and receives the
  // mouse while it is shown.
  PaintBox = Placed(new SelectionBox(canvas), "PaintBox", QRect(0, 0, 0, 0));

  // These entries set a fixed factor, unlike the zoom buttons, which multiply the present one.
  pmCloseUp = Named(new QMenu(this), "pmCloseUp");
  N251 = Named(pmCloseUp->addAction("25%"), "N251");
  N501 = Named(pmCloseUp->addAction("50%"), "N501");
  N801 = Named(pmCloseUp->addAction("80%"), "N801");
  N1001 = Named(pmCloseUp->addAction("100%"), "N1001");
  N1201 = Named(pmCloseUp->addAction("120%"), "N1201");
  pmSelectArea = Named(new QMenu(this), "pmSelectArea");
  pmSelectAreaSelect1 = Named(pmSelectArea->addAction("Select"), "pmSelectAreaSelect1");
  pmSelectAreaCancel1 = Named(pmSelectArea->addAction("Cancel"), "pmSelectAreaCancel1");
}

void TMainForm::CreateMenus() {
  QMenu* files = Named(menuBar()->addMenu("&Files"), "Files1");
  SelectImageFiles1 = Named(files->addAction("Select Image File(s)"), "SelectImageFiles1");
  AddStandardKey(SelectImageFiles1, UsualCommand::Open);
  // Kept in a member because the whole menu is enabled and disabled together with the zoom
  // buttons.
  View1 = Named(menuBar()->addMenu("&View"), "View1");
  ZoomIn1 = Named(View1->addAction("Zoom In"), "ZoomIn1");
  Original1 = Named(View1->addAction("Original"), "Original1");
  ZoomOut1 = Named(View1->addAction("Zoom Out"), "ZoomOut1");
  QMenu* about = Named(menuBar()->addMenu("&About"), "About1");
  AboutRimtrace1 = Named(about->addAction("About Rimtrace"), "AboutRimtrace1");
}

}  // namespace tellix::rimtrace
