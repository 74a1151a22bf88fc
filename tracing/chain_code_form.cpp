/*
 * Shows the objects of one image in a grid, keeps track of which row is the scale, and turns the
 * other rows back into chain records. ShowObjects() sizes and fills the grid and has to run before
 * ShowChains(), because it empties the chain column. Rows are counted from 1 here, and Cell() and
 * SetCell() convert them to the grid's own count from 0. The scale row, the included flag and the
 * scale area decide the numbering and the area per pixel, which are worked out again when they
 * change. Records() reads the texts in the grid, so what is shown is what is exported.
 */
#include "tracing/chain_code_form.h"

#include <algorithm>

#include <QHeaderView>
#include <QSignalBlocker>

#include "ui/fixed_window.h"
#include "ui/spin_edit.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::rimtrace {
namespace {

constexpr int kClientWidth = 522;
constexpr int kClientHeight = 147;
constexpr QPoint kOffsetFromOwner(200, 400);
// In the order of the Column enum; they add up to 490 of the window's 522 pixels, a sum the
// constructor keeps when it widens a column.
constexpr int kColumnWidths[] = {12, 95, 23, 31, 32, 55, 242};
// The widest SX or SY of a channel file and the widest area of an object
// of a 12-megapixel photograph: their columns are at least as wide, and
// the chain code column gives up the difference.
constexpr const char* kWidestCoordinate = "65535";
constexpr const char* kWidestArea = "99999999";
// A cell's text keeps this much room beside it.
constexpr int kCellPadding = 10;
constexpr int kRowHeight = 16;
constexpr const char* kHeadings[] = {"", "Data Name", "No.", "SX", "SY", "Area", "Chain Code"};

}  // namespace

// A tool window floats over its owner only, so the save dialog and other
// programs' windows can come above it.
TfmChainCode::TfmChainCode(QWidget* owner) : QWidget(owner, FixedWindowFlags(Qt::Tool)) {
  setFont(WindowFont());
  setWindowTitle("Chain Code Data");
  setFixedSize(kClientWidth, kClientHeight);
  lbDataName = Placed(new QLabel("Name", this), "lbDataName", QRect(8, 8, 34, 17));
  edDataName = Placed(new QLineEdit(this), "edDataName", QRect(42, 5, 150, 21));
  lbScaleNo = Placed(new QLabel("Scale No.", this), "lbScaleNo", QRect(204, 8, 54, 17));
  seScaleNo = SpinEdit(this, "seScaleNo", QRect(258, 5, 52, 21), 1, 6, 1);
  // Arrows only: no typing.
  seScaleNo->findChild<QLineEdit*>()->setReadOnly(true);
  lbAreaPixels = Placed(new QLabel("Area/Pixels", this), "lbAreaPixels", QRect(322, 8, 64, 17));
  edAreaPixels = Placed(new QLineEdit(this), "edAreaPixels", QRect(386, 5, 128, 21));
  edAreaPixels->setEnabled(false);

  sgCCData = Placed(new QTableWidget(0, 7, this), "sgCCData", QRect(0, 32, kClientWidth, 115));
  sgCCData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgCCData->verticalHeader()->hide();
  sgCCData->verticalHeader()->setDefaultSectionSize(kRowHeight);
  sgCCData->horizontalHeader()->setFixedHeight(kRowHeight + 2);
  sgCCData->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  QStringList headings;
  for (const char* heading : kHeadings) headings << heading;
  sgCCData->setHorizontalHeaderLabels(headings);
  int widths[std::size(kColumnWidths)];
  std::copy(std::begin(kColumnWidths), std::end(kColumnWidths), widths);
  const QFontMetrics metrics(sgCCData->font());
  for (const auto& [column, widest] : {std::pair{kSxColumn, kWidestCoordinate},
                                       std::pair{kSyColumn, kWidestCoordinate},
                                       std::pair{kAreaColumn, kWidestArea}}) {
    const int needed = metrics.horizontalAdvance(widest) + kCellPadding;
    // If the widest coordinate needs 45 pixels with its padding, SX grows from 31 to 45 and the
    // chain code column shrinks from 242 to 228.
    if (needed > widths[column]) {
      widths[kChainColumn] -= needed - widths[column];
      widths[column] = needed;
    }
  }
  for (int column = 0; column < 7; ++column) sgCCData->setColumnWidth(column, widths[column]);

  if (owner) move(owner->pos() + kOffsetFromOwner);
  // Connected last, so that the handlers do not run while the window is still being set up.
  connect(seScaleNo, &QSpinBox::valueChanged, this, &TfmChainCode::seScaleNoChange);
  connect(edDataName, &QLineEdit::textChanged, this, &TfmChainCode::edDataNameChange);
}

void TfmChainCode::ShowObjects(const std::vector<ObjectRecord>& objects, bool scaleIncluded,
                               int scaleRow) {
  const int count = static_cast<int>(objects.size());
  scaleIncluded_ = scaleIncluded;
  // A row outside the grid counts as no scale, so scaleRow_ is either 0 or a row that exists.
  scaleRow_ = scaleIncluded && scaleRow >= 1 && scaleRow <= count ? scaleRow : 0;
  // The grid has its new size before the scale number may move.
  sgCCData->setRowCount(count);
  // When a scale is wanted but none was found, the spin box shows 1 while scaleRow_ stays 0; the
  // area per pixel is then left blank.
  if (scaleIncluded)
    SetScaleSpin(1, std::max(count, 1), std::max(scaleRow_, 1), true);
  else
    SetScaleSpin(0, std::max(count, 0), 0, false);
  const auto rows = ObjectRows(edDataName->text().toStdString(), objects, scaleRow_);
  for (int r = 1; r <= count; ++r) {
    const ObjectRow& row = rows[r - 1];
    SetCell(r, kRowColumn, QString::number(r));
    SetCell(r, kNameColumn, QString::fromStdString(row.dataName));
    SetCell(r, kNumberColumn, QString::fromStdString(row.number));
    SetCell(r, kSxColumn, QString::fromStdString(row.sx));
    SetCell(r, kSyColumn, QString::fromStdString(row.sy));
    SetCell(r, kAreaColumn, QString::fromStdString(row.area));
    // Chains shown earlier belong to the previous labeling, so the cells stay empty until
    // ShowChains() fills them.
    SetCell(r, kChainColumn, QString());
  }
  ShowAreaPerPixel();
}

void TfmChainCode::ShowChains(const std::vector<Chain>& chains) {
  // Ends at the shorter of the grid and the list, so rows without a chain keep their text.
  for (int r = 1; r <= objectCount() && r <= static_cast<int>(chains.size()); ++r)
    SetCell(r, kChainColumn, QString::fromStdString(ChainPreview(chains[r - 1])));
}

void TfmChainCode::SetScaleArea(double scaleArea) {
  scaleArea_ = scaleArea;
  ShowAreaPerPixel();
}

void TfmChainCode::IncludeScale() {
  scaleIncluded_ = true;
  SetScaleSpin(1, std::max(objectCount(), 1), 1, true);
  // The spin box was set with its signals blocked, so the move has to be made here. An empty grid
  // has no row 1, and then the call below is what refreshes the area field.
  if (ValidRow(1)) MoveScaleTo(1);
  ShowAreaPerPixel();
}

void TfmChainCode::ExcludeScale() {
  // The former scale row gets the data name back, not an empty cell.
  if (ValidRow(scaleRow_)) SetCell(scaleRow_, kNameColumn, edDataName->text());
  scaleRow_ = 0;
  scaleIncluded_ = false;
  Renumber();
  SetScaleSpin(0, std::max(objectCount(), 0), 0, false);
  ShowAreaPerPixel();
}

// Sets the value silently and then calls the handler itself, so that it runs exactly once, even
// when the value does not change and the spin box would emit nothing. The value is read back
// because the spin box clamps it: 9 in a range of 1 to 6 moves the scale to row 6.
void TfmChainCode::SetScaleNumber(int row) {
  {
    const QSignalBlocker blocker(seScaleNo);
    seScaleNo->setValue(row);
  }
  seScaleNoChange(seScaleNo->value());
}

std::vector<ChainRecord> TfmChainCode::Records(const std::vector<Chain>& chains) const {
  std::vector<ChainRecord> records;
  const std::string areaText = edAreaPixels->text().toStdString();
  for (int r = 1; r <= objectCount() && r <= static_cast<int>(chains.size()); ++r) {
    // The scale's row is skipped but its chain still holds a place in `chains`: with the scale in
    // row 2, rows 1 and 3 take chains[0] and chains[2].
    if (r == scaleRow_) continue;
    const ObjectRow row = {Cell(r, kNameColumn).toStdString(), Cell(r, kNumberColumn).toStdString(),
                           Cell(r, kSxColumn).toStdString(), Cell(r, kSyColumn).toStdString(),
                           Cell(r, kAreaColumn).toStdString()};
    records.push_back(ObjectChainRecord(row, areaText, chains[r - 1]));
  }
  return records;
}

// With no objects there is no row to be the scale: nothing moves.
void TfmChainCode::seScaleNoChange(int value) {
  if (!scaleIncluded_ || !ValidRow(value)) return;
  MoveScaleTo(value);
}

void TfmChainCode::edDataNameChange(const QString& text) {
  // The scale row is left alone so that it keeps its mark; it takes a data name again when the
  // scale moves away or is excluded.
  for (int r = 1; r <= objectCount(); ++r)
    if (r != scaleRow_) SetCell(r, kNameColumn, text);
}

QString TfmChainCode::Cell(int row, Column column) const {
  // A missing row and a cell that was never filled both read as an empty text.
  const QTableWidgetItem* item = ValidRow(row) ? sgCCData->item(row - 1, column) : nullptr;
  return item ? item->text() : QString();
}

// Reuses the item of a filled cell and creates one for an empty cell; the table takes ownership of
// the new item. Rows outside the grid are ignored.
void TfmChainCode::SetCell(int row, Column column, const QString& text) {
  if (!ValidRow(row)) return;
  if (QTableWidgetItem* item = sgCCData->item(row - 1, column))
    item->setText(text);
  else
    sgCCData->setItem(row - 1, column, new QTableWidgetItem(text));
}

// Expects a valid row, which both callers check. Moving the scale from row 1 to row 3 of four
// gives row 1 the name of row 3, marks row 3, and numbers the rows 1, 2, blank, 3.
void TfmChainCode::MoveScaleTo(int row) {
  // The name has to be copied before the new row's cell is overwritten with the mark. When the
  // scale stays where it is, nothing is copied, or the mark would be taken for a name.
  if (ValidRow(scaleRow_) && scaleRow_ != row)
    SetCell(scaleRow_, kNameColumn, Cell(row, kNameColumn));
  SetCell(row, kNameColumn, kScaleRowName);
  scaleRow_ = row;
  Renumber();
  ShowAreaPerPixel();
}

// Counts only the rows that are not the scale, so the numbers run on without a gap; with scaleRow_
// at 0 each row gets its own number.
void TfmChainCode::Renumber() {
  int number = 0;
  for (int r = 1; r <= objectCount(); ++r)
    SetCell(r, kNumberColumn, r == scaleRow_ ? QString() : QString::number(++number));
}

void TfmChainCode::ShowAreaPerPixel() {
  QString text;
  // Three outcomes: a fixed text when no scale is included, the computed value when the scale row
  // has an area, and a blank field when a scale is included but no row is marked.
  if (!scaleIncluded_) {
    text = QString::fromStdString(kNoScaleAreaText);
  } else if (const QString area = Cell(scaleRow_, kAreaColumn); !area.isEmpty()) {
    text = QString::fromStdString(AreaPerPixelText(AreaPerPixel(scaleArea_, area.toInt())));
  }
  edAreaPixels->setText(text);
}

// The range changes without the change handler seeing the value pass
// through it.
void TfmChainCode::SetScaleSpin(int minimum, int maximum, int value, bool enabled) {
  const QSignalBlocker blocker(seScaleNo);
  // The range goes first because setValue() clamps to the range in force: going from 0...0 to
  // 1...4, a value set earlier would be held at 0.
  seScaleNo->setRange(minimum, maximum);
  seScaleNo->setValue(value);
  seScaleNo->setEnabled(enabled);
}

}  // namespace tellix::rimtrace
