/*
 * Offers the files of one current folder in a list and gathers the chosen ones in a second list.
 * Each change of folder, whether from the places, the tree, the typed entry or a caller, goes
 * through SetFolder, which stores the folder, moves the tree to it and has the file list refilled;
 * a new filter refills that list alone. Choosing copies a full path into the second list, so the
 * choice outlives a change of folder. Whatever changes the contents of either list ends in
 * SrcListChange, which sets the buttons from the two counts.
 */
#include "tracing/select_files_dlg.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStorageInfo>

#include "tracing/image_file_types.h"
#include "ui/fixed_window.h"
#include "ui/window_font.h"
#include "ui/window_layout.h"

namespace tellix::rimtrace {
namespace {

constexpr int kDialogWidth = 621;
constexpr int kDialogHeight = 312;
constexpr int kTreeIndentation = 10;

// Selects `index` of a list, held to its entries, and gives it the focus.
void FocusAndSelect(QListWidget* list, int index) {
  // The focus moves even to an empty list. The return on an empty list must come before the clamp,
  // whose upper bound would otherwise be -1, below its lower bound.
  list->setFocus();
  if (list->count() == 0) return;
  list->clearSelection();
  list->setCurrentRow(std::clamp(index, 0, list->count() - 1));
}

// An entry that keeps Enter to itself rather than passing it on to the
// dialog's default button.
class EnterKeptLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QLineEdit::keyPressEvent(event);
    // The base class emits returnPressed but leaves Enter ignored, and an ignored key goes on to
    // the dialog, which would press OK. The event is therefore accepted after the base call, not
    // before it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
  }
};

// Gives 0 when nothing is selected, so the callers go to the top of the list; an empty list gives
// 0 as well, which FocusAndSelect copes with.
int FirstSelectedRow(const QListWidget* list) {
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->isSelected()) return row;
  return 0;
}

}  // namespace

QStringList FolderFiles(const QString& folder, const QStringList& patterns) {
  QDir files(folder);
  // The whole pattern "*" lifts the filter even when it stands among others; a pattern such as
  // "*.bmp" does not count as "*", since entire strings are compared.
  files.setNameFilters(patterns.contains("*") ? QStringList() : patterns);
  files.setFilter(QDir::Files | QDir::Hidden);
  files.setSorting(QDir::Name);
  return files.entryList();
}

TdlgSelectFiles::TdlgSelectFiles(QWidget* parent) : QDialog(parent, FixedWindowFlags(Qt::Dialog)) {
  setFont(WindowFont());
  setWindowTitle("Select Image Files ...");
  setFixedSize(kDialogWidth, kDialogHeight);

  DriveComboBox1 = Placed(new QComboBox(this), "DriveComboBox1", QRect(8, 8, 185, 22));
  lbDir = Placed(new QLabel(this), "lbDir", QRect(8, 34, 185, 17));
  lbDir->setTextFormat(Qt::PlainText);
  edFolder = Placed(new EnterKeptLineEdit(this), "edFolder", QRect(8, 54, 185, 22));
  DirList = Placed(new QTreeView(this), "DirList", QRect(8, 80, 185, 224));
  // AllDirs without Files makes the model hold folders alone, so any entry clicked in the tree can
  // become the current folder.
  folders_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_.setReadOnly(true);
  DirList->setModel(&folders_);
  // Column 0 holds the folder's name; the model's other columns, such as size and date, are
  // hidden.
  for (int column = 1; column < folders_.columnCount(); ++column) DirList->hideColumn(column);
  DirList->setHeaderHidden(true);
  // Narrow steps, so that folders deep down keep their names in sight.
  DirList->setIndentation(kTreeIndentation);

  Placed(new QLabel("File(s)", this), "lbSrcList", QRect(200, 8, 160, 17));
  SrcList = Placed(new QListWidget(this), "SrcList", QRect(200, 28, 170, 246));
  SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FilterComboBox1 = Placed(new QComboBox(this), "FilterComboBox1", QRect(200, 282, 170, 22));
  // Each entry carries its patterns as item data, which ListFiles reads back through currentData.
  // The box is filled before its signal is connected, so the first entry becoming current does not
  // list files too early.
  for (const ImageFileType& type : kImageFileTypes)
    FilterComboBox1->addItem(type.description, type.patterns);

  IncludeBtn = Placed(new QPushButton(">", this), "IncludeBtn", QRect(378, 60, 30, 25));
  IncAllBtn = Placed(new QPushButton(">>", this), "IncAllBtn", QRect(378, 92, 30, 25));
  ExcludeBtn = Placed(new QPushButton("<", this), "ExcludeBtn", QRect(378, 140, 30, 25));
  ExAllBtn = Placed(new QPushButton("<<", this), "ExAllBtn", QRect(378, 172, 30, 25));

  Placed(new QLabel("Selected File(s)", this), "lbDstList", QRect(416, 8, 190, 17));
  DstList = Placed(new QListWidget(this), "DstList", QRect(416, 28, 197, 246));
  DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);

  OKBtn = Placed(new QPushButton("&OK", this), "OKBtn", QRect(456, 282, 75, 25));
  CancelBtn = Placed(new QPushButton("&Cancel", this), "CancelBtn", QRect(538, 282, 75, 25));
  OKBtn->setDefault(true);
  // QDialog answers Escape with reject, which is Cancel.
  CancelBtn->setAutoDefault(false);

  connect(IncludeBtn, &QPushButton::clicked, this, &TdlgSelectFiles::IncludeBtnClick);
  connect(IncAllBtn, &QPushButton::clicked, this, &TdlgSelectFiles::IncAllBtnClick);
  connect(ExcludeBtn, &QPushButton::clicked, this, &TdlgSelectFiles::ExcludeBtnClick);
  connect(ExAllBtn, &QPushButton::clicked, this, &TdlgSelectFiles::ExcAllBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] { ListFiles(); });
  // The tree reads and sorts its folders in the background, which pushes the
  // current one out of sight; it is kept in sight until the user scrolls.
  const auto follow = [this] {
    if (followFolder_) DirList->scrollTo(DirList->currentIndex());
  };
  connect(&folders_, &QFileSystemModel::rowsInserted, this, follow);
  connect(&folders_, &QFileSystemModel::layoutChanged, this, follow);
  // actionTriggered comes from the user working the scroll bar and not from the value that
  // scrollTo sets, so following the folder does not switch itself off. The next SetFolder switches
  // it on again.
  connect(DirList->verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this] { followFolder_ = false; });
  connect(edFolder, &QLineEdit::returnPressed, this, &TdlgSelectFiles::edFolderEnter);
  connect(SrcList, &QListWidget::itemDoubleClicked, this, &TdlgSelectFiles::SrcListDblClick);
  connect(DirList, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { SetFolder(folders_.filePath(index)); });

  // The places are filled before DriveChange is connected: the first entry added becomes current
  // at once, and would otherwise make the file system's root the current folder.
  FillPlaces();
  connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TdlgSelectFiles::DriveChange);
  SetFolder(QDir::currentPath());
  SrcListChange();
}

void TdlgSelectFiles::FillPlaces() {
  // The root and the home folder come first; a mounted volume whose root is already listed, as "/"
  // is, is not added again.
  QStringList places = {QDir::rootPath(), QDir::homePath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && !places.contains(volume.rootPath()))
      places << volume.rootPath();
  DriveComboBox1->addItems(places);
}

void TdlgSelectFiles::DriveChange(int index) {
  // The index is -1 when the box has no current entry, and the folder then stays as it is.
  if (index >= 0) SetFolder(DriveComboBox1->itemText(index));
}

void TdlgSelectFiles::SetFolder(const QString& folder) {
  // The path is made absolute and its dots are resolved, so "/a/b/.." is kept as "/a". The label,
  // the entry, the tree and FullPath all work from this one form.
  folder_ = QDir::cleanPath(QDir(folder).absolutePath());
  lbDir->setText(QDir::toNativeSeparators(folder_));
  edFolder->setText(QDir::toNativeSeparators(folder_));
  folders_.setRootPath(QDir::rootPath());
  const QModelIndex index = folders_.index(folder_);
  // The tree opens down to the current folder.
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
    DirList->expand(above);
  // Setting the current index does not emit `clicked`, so the tree's own connection does not call
  // SetFolder again.
  DirList->setCurrentIndex(index);
  DirList->scrollTo(index);
  followFolder_ = true;
  ListFiles();
}

void TdlgSelectFiles::ListFiles() {
  SrcList->clear();
  SrcList->addItems(FolderFiles(folder_, FilterComboBox1->currentData().toStringList()));
  SrcListChange();
}

// A typed folder, relative ones from the current folder and a leading "~"
// for the home folder, becomes current; anything else stays typed, selected
// for correcting.
void TdlgSelectFiles::edFolderEnter() {
  QString typed = QDir::fromNativeSeparators(edFolder->text().trimmed());
  if (typed == "~" || typed.startsWith("~/")) typed.replace(0, 1, QDir::homePath());
  // An absolute path passes through unchanged, and a relative one is joined to the current folder.
  // An empty entry thus stands for the current folder, whose path is put back into the entry.
  const QString folder = QDir(folder_).absoluteFilePath(typed);
  if (QFileInfo(folder).isDir()) {
    SetFolder(folder);
    return;
  }
  edFolder->selectAll();
  QApplication::beep();
}

QStringList TdlgSelectFiles::chosenFiles() const {
  QStringList files;
  for (int row = 0; row < DstList->count(); ++row) files << DstList->item(row)->text();
  return files;
}

void TdlgSelectFiles::ClearChosen() {
  DstList->clear();
  // With no chosen file left, this disables OK and both buttons that take files out.
  SrcListChange();
}

QString TdlgSelectFiles::FullPath(int row) const {
  // The list items hold bare names that belong to `folder_`, so the list and `folder_` have to
  // change together, as they do in SetFolder.
  return QDir(folder_).filePath(SrcList->item(row)->text());
}

void TdlgSelectFiles::AddChosen(int row) {
  DstList->addItem(QDir::toNativeSeparators(FullPath(row)));
}

// The selected files are added from the last to the first, as the list
// gives them up.
void TdlgSelectFiles::IncludeBtnClick() {
  const int first = FirstSelectedRow(SrcList);
  for (int row = SrcList->count() - 1; row >= 0; --row)
    if (SrcList->item(row)->isSelected()) AddChosen(row);
  FocusAndSelect(SrcList, first);
  SrcListChange();
}

// The file double-clicked is added as ">" adds a selected file.
void TdlgSelectFiles::SrcListDblClick(QListWidgetItem* item) {
  const int row = SrcList->row(item);
  AddChosen(row);
  FocusAndSelect(SrcList, row);
  SrcListChange();
}

void TdlgSelectFiles::IncAllBtnClick() {
  // This runs from the first row to the last, unlike the ">" button: for a.bmp and b.bmp, ">>"
  // adds a then b, while ">" with both selected adds b then a.
  for (int row = 0; row < SrcList->count(); ++row) AddChosen(row);
  FocusAndSelect(SrcList, 0);
  SrcListChange();
}

void TdlgSelectFiles::ExcludeBtnClick() {
  // The row is read before anything is removed, since the selection goes with the removed items.
  // With rows 3 and 4 of five selected, three entries remain, and the clamp in FocusAndSelect
  // turns 3 into 2, the new last row.
  const int first = FirstSelectedRow(DstList);
  // Going from the bottom up, a removal does not shift the rows still to be visited. takeItem
  // hands the item over to the caller, which therefore deletes it.
  for (int row = DstList->count() - 1; row >= 0; --row)
    if (DstList->item(row)->isSelected()) delete DstList->takeItem(row);
  FocusAndSelect(DstList, first);
  SrcListChange();
}

void TdlgSelectFiles::ExcAllBtnClick() {
  DstList->clear();
  // The list is empty by now, so this moves the focus and selects nothing.
  FocusAndSelect(DstList, 0);
  SrcListChange();
}

void TdlgSelectFiles::SrcListChange() {
  // The counts decide here, not the selection: ">" is enabled while files are listed even if none
  // is selected, and a click on it then adds nothing.
  IncludeBtn->setEnabled(SrcList->count() > 0);
  IncAllBtn->setEnabled(SrcList->count() > 0);
  ExcludeBtn->setEnabled(DstList->count() > 0);
  ExAllBtn->setEnabled(DstList->count() > 0);
  OKBtn->setEnabled(DstList->count() > 0);
}

}  // namespace tellix::rimtrace
