/*
 * Shows one PCA result on tabs and writes a text report from it. The constructor creates the
 * widgets once, with CreateInfoTab filling the first tab, and LayOut then arranges them, so it has
 * to come last. LoadResult reads a file into display_, and ShowDisplay copies that to the labels
 * and grids. btReportClick also works from display_, not from the widgets, so a report holds what
 * was last loaded. The text grids carry their headers in row 0 and column 0, which Fill moves into
 * the table headers.
 */
#include "tavoro/tavoro_inf_form.h"

#include <filesystem>

#include <QBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTabBar>

#include "formats/files/replacing_file.h"
#include "tavoro/file_names.h"
#include "tavoro/report_dlg.h"
#include "tavoro/tavoro_texts.h"
#include "ui/app_dialogs.h"
#include "ui/elided_label.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"
#include "ui/suite_icons.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::tavoro {
namespace {

constexpr int kClientWidth = 434;
constexpr int kClientHeight = 403;
constexpr int kRowHeight = 15;
constexpr int kColumnWidth = 85;
// The row header's width, then those of the four columns: 429 together, within the grid's 430.
constexpr int kEigenvalueWidths[] = {95, 95, 95, 95, 49};
constexpr int kCellPadding = 5;
constexpr QSize kReportButtonSize(117, 30);
constexpr int kButtonGap = 4;
constexpr int kTotalPanelHeight = 26;
constexpr int kTabBarSlack = 8;     // the tab widget's frame about its bar
constexpr int kGridFrameSlack = 8;  // the grid's frame and the tab page's margin

QWidget* Tab(QTabWidget* pages, const char* name, const char* caption) {
  auto* tab = Named(new QWidget(pages), name);
  pages->addTab(tab, caption);
  return tab;
}

// The designed width, or the width of the widest number where the font is
// wider than the one the grids were designed for.
int ColumnWidth(const QWidget& grid, int designed) {
  // Padding is added on both sides: a number 90 pixels wide needs 100 and overrides a designed 85,
  // while one of 70 needs 80 and leaves the 85.
  const int number = grid.fontMetrics().horizontalAdvance("-0.000000E-000") + 2 * kCellPadding;
  return std::max(designed, number);
}

// A read-only string grid filling its tab; the first row and column of the
// grid are its headers, so they stay in view when it scrolls.
QTableWidget* Grid(QWidget* tab, const char* name, int headerWidth, int height) {
  // This rectangle is only a starting geometry; the page layout made in LayOut resizes the grid.
  auto* grid = Placed(new QTableWidget(tab), name, QRect(0, 0, kClientWidth - 4, height));
  grid->setTextElideMode(Qt::ElideNone);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The header's own minimum may be more than 15 pixels, so it is lowered for the rows to be that
  // low.
  grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->verticalHeader()->setFixedWidth(headerWidth);
  grid->horizontalHeader()->setDefaultSectionSize(ColumnWidth(*grid, kColumnWidth));
  grid->horizontalHeader()->setFixedHeight(kRowHeight + 4);
  return grid;
}

// Replaces the whole content of `grid`. Texts of 5 rows and 3 columns give 4 rows and 2 columns of
// cells, since the first of each becomes a header. Texts without rows or columns would give -1,
// hence the floor of 0.
void Fill(QTableWidget* grid, const TextGrid& texts) {
  // This drops items and headers but keeps the table's dimensions, so both counts are set anew for
  // a result of another size.
  grid->clear();
  grid->setRowCount(std::max(texts.rows() - 1, 0));
  grid->setColumnCount(std::max(texts.columns() - 1, 0));
  QStringList columns, rows;
  for (int column = 1; column < texts.columns(); ++column)
    columns << QString::fromStdString(texts.at(0, column));
  for (int row = 1; row < texts.rows(); ++row) rows << QString::fromStdString(texts.at(row, 0));
  // Labels are applied only to columns and rows that exist, so the counts have to be set before
  // this.
  grid->setHorizontalHeaderLabels(columns);
  grid->setVerticalHeaderLabels(rows);
  for (int row = 1; row < texts.rows(); ++row)
    for (int column = 1; column < texts.columns(); ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(texts.at(row, column)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item. The indexes are one lower than in the texts because
      // the headers are not cells.
      grid->setItem(row - 1, column - 1, item);
    }
}

// The eigenvalue grid's widths, set once its columns exist. Only the
// eigenvalue column holds the exponent form, and the row headers take no
// more than the last component's name needs, so that the mark column stays
// in view beside the scroll bar.
void SizeEigenvalueColumns(QTableWidget& grid, const TextGrid& texts) {
  QHeaderView& columns = *grid.horizontalHeader();
  // Four columns of cells mean five in the texts, so column 4 read below exists. An empty grid has
  // no sections to resize and keeps its widths.
  if (columns.count() != 4) return;
  auto textWidth = [&](const std::string& text) {
    return grid.fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 2 * kCellPadding;
  };
  // Section 0 takes width 1, because width 0 belongs to the row header.
  columns.resizeSection(0, ColumnWidth(grid, kEigenvalueWidths[1]));
  columns.resizeSection(1, kEigenvalueWidths[2]);
  columns.resizeSection(2, kEigenvalueWidths[3]);
  // The mark column is at least 49 pixels wide, and wider where its own caption needs it.
  columns.resizeSection(3, std::max(kEigenvalueWidths[4], textWidth(texts.at(0, 4))));
  // Here the designed width is the upper limit, unlike in ColumnWidth: a name of 40 pixels gives
  // 50, and one of 100 gives 95 instead of 110.
  grid.verticalHeader()->setFixedWidth(
      std::min(kEigenvalueWidths[0], textWidth(texts.at(texts.rows() - 1, 0))));
}

}  // namespace

// Qt::Tool makes this a window of its own even when it has a parent. Delete-on-close is not set,
// so the tabs and display_ outlive a closing.
TTavoroInfForm::TTavoroInfForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName("TavoroInfForm");
  setWindowTitle("Information of Principal Component Analysis");
  setFont(WindowFont());

  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  tsInfo = Tab(PageControl1, "tsInfo", "Analysis Info.");
  tsMean = Tab(PageControl1, "tsMean", "Mean");
  tsStd = Tab(PageControl1, "tsStd", "Std");
  // The caption is provisional: ShowDisplay sets it again from the result's kind.
  tsMatrix = Tab(PageControl1, "tsMatrix", MatrixCaption(true));
  tsEigenValue = Tab(PageControl1, "tsEigenValue", "Eigenvalues");
  tsEigenVector = Tab(PageControl1, "tsEigenVector", "Eigenvectors");
  CreateInfoTab();

  const int gridHeight = 336;
  sgMean = Grid(tsMean, "sgMean", kColumnWidth, gridHeight);
  sgStd = Grid(tsStd, "sgStd", kColumnWidth, gridHeight);
  sgMatrix = Grid(tsMatrix, "sgMatrix", kColumnWidth, gridHeight);
  sgEigenValue = Grid(tsEigenValue, "sgEigenValue", kEigenvalueWidths[0], gridHeight - 28);
  sgEigenVector = Grid(tsEigenVector, "sgEigenVector", kColumnWidth, gridHeight);

  auto* totalPanel =
      Placed(new QFrame(tsEigenValue), "pnTotal", QRect(0, 310, kClientWidth - 4, 26));
  totalPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Placed(new QLabel("Total Variance : ", totalPanel), "lbTotalCaption", QRect(8, 5, 100, 16));
  lbTotalVariance = Placed(new QLabel(totalPanel), "lbTotalVariance", QRect(110, 5, 200, 16));

  // The glyph left of the caption, which begins with a blank to keep them apart.
  btReport =
      Named(new QPushButton(SuiteIconOf(SuiteIcon::Report), " Make Report", this), "btReport");
  btReport->setFixedSize(kReportButtonSize);
  connect(btReport, &QPushButton::clicked, this, &TTavoroInfForm::btReportClick);
  PageControl1->setCurrentWidget(tsMean);
  // LayOut measures the tab captions and the mean grid's headers, so the tabs, grids and button
  // must already exist with their fonts and sizes.
  LayOut(*totalPanel);
}

// The pages and grids grow with the window; the window starts at its
// designed size, or as wide as the tab captions and the four columns of the
// mean grid need in the font at hand, so that none is cut.
void TTavoroInfForm::LayOut(QFrame& totalPanel) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kButtonGap);
  // The stretch gives the tabs all extra height; the button row below keeps its own.
  column->addWidget(PageControl1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, kButtonGap * 2, kButtonGap);
  buttons->addStretch(1);
  buttons->addWidget(btReport);
  column->addLayout(buttons);
  // Each grid's parent is its tab page, so this gives every page but tsInfo a layout. The info tab
  // keeps the fixed positions from CreateInfoTab.
  for (QTableWidget* grid : {sgMean, sgStd, sgMatrix, sgEigenValue, sgEigenVector}) {
    auto* page = new QVBoxLayout(grid->parentWidget());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(grid, 1);
    // The total goes below the eigenvalue grid at a fixed height, so that only the grid grows and
    // the total stays visible while it scrolls.
    if (grid == sgEigenValue) {
      totalPanel.setFixedHeight(kTotalPanelHeight);
      page->addWidget(&totalPanel);
    }
  }
  const int tabs = PageControl1->tabBar()->sizeHint().width() + kTabBarSlack;
  // With the designed widths this is 85 + 4 * 85 = 425, plus 8 for the frame and the scroll bar's
  // width. A scroll bar of 16 makes it 449, so the window opens wider than 434.
  const int mean = sgMean->verticalHeader()->width() +
                   4 * sgMean->horizontalHeader()->defaultSectionSize() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kGridFrameSlack;
  // The minimum stays at the designed size even when the window starts wider, so the user can
  // still narrow it to that.
  setMinimumSize(kClientWidth, kClientHeight);
  resize(std::max({kClientWidth, tabs, mean}), kClientHeight);
}

// Each entry holds the address of a label member, which the loop fills in. A label added here also
// needs an entry in ShowDisplay, or it stays empty.
void TTavoroInfForm::CreateInfoTab() {
  const struct {
    QLabel** value;
    const char* name;
    const char* caption;
    QRect captionAt, valueAt;
  } pairs[] = {
      {&lbResultFile, "lbResultFile", "Results File :", {8, 8, 400, 16}, {24, 24, 400, 16}},
      {&lbNefFile, "lbNefFile", "Analyzed NEF File :", {8, 44, 400, 16}, {24, 60, 400, 16}},
      {&lbTitle, "lbTitle", "Title of NEF File Data :", {8, 80, 400, 16}, {24, 96, 400, 16}},
      {&lbDateTime, "lbDateTime", "Date & Time :", {8, 120, 250, 16}, {262, 120, 164, 16}},
      {&lbMethod, "lbMethod", "Method of Analysis :", {8, 140, 252, 16}, {262, 140, 164, 16}},
      {&lbNumData, "lbNumData", "Number of Data :", {8, 160, 252, 16}, {262, 160, 164, 16}},
      {&lbNumHarm, "lbNumHarm", "Number of Harmonics :", {8, 180, 252, 16}, {262, 180, 164, 16}},
      {&lbNumAnalHarm,
       "lbNumAnalHarm",
       "Number of Analyzed Harmonics :",
       {8, 200, 252, 16},
       {262, 200, 164, 16}},
      {&lbConstCoef,
       "lbConstCoef",
       "Constant Coefficient(s) :",
       {8, 220, 252, 16},
       {262, 220, 164, 16}},
      {&lbNumPrinComp,
       "lbNumPrinComp",
       "Number of Principal Components :",
       {8, 244, 252, 16},
       {262, 244, 164, 16}},
      {&lbNumEffComp,
       "lbNumEffComp",
       "Number of Effective Principal Components :",
       {8, 284, 252, 16},
       {262, 284, 164, 16}},
  };
  for (const auto& pair : pairs) {
    // Captions never change, so no member keeps them; tsInfo owns them as their parent.
    auto* caption = new QLabel(pair.caption, tsInfo);
    caption->setGeometry(pair.captionAt);
    // The two paths are cut in the middle where they are too long.
    const bool path = pair.value == &lbResultFile || pair.value == &lbNefFile;
    *pair.value =
        Placed(path ? new ElidedLabel(tsInfo) : new QLabel(tsInfo), pair.name, pair.valueAt);
  }
  Placed(new QLabel("( = Number of Analyzed Coefficients (NAC) )", tsInfo), "lbNacNote",
         QRect(24, 260, 380, 16));
  auto* note = Placed(new QLabel("( = Number of Principal Components whose        proportion is "
                                 "larger than 1 / NAC )",
                                 tsInfo),
                      "lbEffectiveNote", QRect(24, 300, 300, 32));
  note->setWordWrap(true);
}

// Replaces what the window shows, also when reading fails. The tabs are updated before the error
// box opens, so they already show the part that was read while the user reads the message. A file
// that cannot be opened gets the file error caption, any other failure the data format one.
bool TTavoroInfForm::LoadResult(const QString& path) {
  const Status read =
      ReadResultDisplay(std::filesystem::path(path.toStdString()), path.toStdString(), display_);
  ShowDisplay();
  if (!read.ok())
    AppDialogs().ShowMessage(
        this, QString::fromStdString(DamagedResultMessage(path.toStdString(), read.message())),
        read.code() == StatusCode::CannotOpen ? kFileErrorCaption : kDataFormatErrorCaption,
        MessageIcon::Error);
  return read.ok();
}

// Copies display_ to every tab. It may run any number of times, since each label is set anew and
// each grid is emptied first.
void TTavoroInfForm::ShowDisplay() {
  const ResultInformation& info = display_.info;
  // The entries refer to the strings in display_ without copying them, so display_ must not change
  // while the table is in use.
  const struct {
    QLabel* label;
    const std::string& text;
  } values[] = {
      {lbResultFile, info.resultsFile},
      {lbNefFile, info.nefFile},
      {lbTitle, info.title},
      {lbDateTime, info.dateTime},
      {lbMethod, info.method},
      {lbNumData, info.dataCount},
      {lbNumHarm, info.harmonics},
      {lbNumAnalHarm, info.analysedHarmonics},
      {lbConstCoef, info.constants},
      {lbNumPrinComp, info.components},
      {lbNumEffComp, info.effectiveComponents},
  };
  for (const auto& value : values) {
    value.label->setText(QString::fromStdString(value.text));
    // Set along with the text, so that no tooltip keeps a value from the result loaded before.
    value.label->setToolTip(value.label->text());
  }
  Fill(sgMean, display_.mean);
  Fill(sgStd, display_.std);
  Fill(sgMatrix, display_.matrix);
  Fill(sgEigenValue, display_.eigenvalues);
  // The sections exist only after Fill has set the column count, so the widths are set here and
  // not in the constructor.
  SizeEigenvalueColumns(*sgEigenValue, display_.eigenvalues);
  Fill(sgEigenVector, display_.eigenvectors);
  lbTotalVariance->setText(QString::fromStdString(display_.totalVariance));
  PageControl1->setTabText(PageControl1->indexOf(tsMatrix), MatrixCaption(display_.covariance));
  // The tab is hidden, not removed, so it comes back when a covariance result is loaded after a
  // correlation one.
  PageControl1->setTabVisible(PageControl1->indexOf(tsStd), display_.covariance);
}

// Cancelling either dialog ends the command without a message and without touching a file. The
// name is checked before the file is opened, and reportWritten runs only once the report is
// committed.
void TTavoroInfForm::btReportClick() {
  {
    // The block ends the dialog's life before the file dialog opens. The choices are therefore
    // copied out first, and they stay in reportChoices_ even if the file dialog is then cancelled.
    TReportDlg dialog(display_.covariance, this);
    if (RunModal(dialog) != QDialog::Accepted) return;
    reportChoices_ = dialog.Choices();
  }
  // The result's own path is offered with the report extension, so leaf.pcr suggests leaf.txt.
  const QString resultPath = QString::fromStdString(display_.info.resultsFile);
  const auto chosen =
      AppDialogs().SaveFileName(this, {.filter = kReportFilter,
                                       .fileName = WithExtension(resultPath, kReportExtension),
                                       .overwritePrompt = true,
                                       .defaultSuffix = kReportExtension});
  if (!chosen) return;
  // The extension is completed before the comparison below, so that the name checked is the name
  // written.
  const QString reportPath = WithDefaultExtension(*chosen, kReportExtension);
  // Opening the report empties the file: never the result it is made from.
  if (IsSameFile(reportPath, resultPath)) {
    AppDialogs().ShowMessage(this, QString(kReportIsResultText).arg(reportPath), kFileErrorCaption,
                             MessageIcon::Error);
    return;
  }
  // An older report stays as it was unless the new one is written whole.
  ReplacingFile file(std::filesystem::path(reportPath.toStdString()));
  // A failed opening skips the writing but still goes on to Commit, whose status alone decides
  // whether the error box appears.
  if (file.opened().ok()) WritePcaReport(file.stream(), display_, reportChoices_);
  if (const Status committed = file.Commit(); !committed.ok()) {
    AppDialogs().ShowMessage(this,
                             "The report file " + reportPath + " cannot be written: " +
                                 QString::fromStdString(committed.message()) + ".",
                             kFileErrorCaption, MessageIcon::Error);
    return;
  }
  // Calling an empty std::function throws, so a window without a handler just skips this step.
  if (reportWritten) reportWritten(reportPath);
}

}  // namespace tellix::tavoro
