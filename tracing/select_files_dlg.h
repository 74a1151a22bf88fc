// The dialog in which the user chooses the images of a batch: a place, a
// folder typed or picked in the tree, the files of the current folder under
// a type filter, and the list of chosen files as full paths. Files may be
// chosen several times and from several folders; a double click on a file
// chooses it.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>

namespace tellix::rimtrace {

// The names of the files of `folder` that match `patterns` ("*" or an empty
// list for every file), hidden ones too, in name order: what the dialog
// lists for the folder under a filter.
QStringList FolderFiles(const QString& folder, const QStringList& patterns);

class TdlgSelectFiles : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgSelectFiles(QWidget* parent = nullptr);

  QComboBox* DriveComboBox1;  // the file system's places
  QTreeView* DirList;
  QLabel* lbDir;
  QLineEdit* edFolder;  // a folder typed here and Enter makes it current
  QListWidget* SrcList;
  QComboBox* FilterComboBox1;
  QListWidget* DstList;
  QPushButton* IncludeBtn;
  QPushButton* IncAllBtn;
  QPushButton* ExcludeBtn;
  QPushButton* ExAllBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // Makes `folder` the current folder: the tree shows it and the file list
  // holds its files that pass the filter, in name order.
  void SetFolder(const QString& folder);

  // The chosen files, as full paths, in their order.
  QStringList chosenFiles() const;
  void ClearChosen();

 private:
  void IncludeBtnClick();
  void IncAllBtnClick();
  void ExcludeBtnClick();
  void ExcAllBtnClick();
  void SrcListChange();
  void SrcListDblClick(QListWidgetItem* item);
  void edFolderEnter();
  void DriveChange(int index);

  void FillPlaces();
  void ListFiles();
  void AddChosen(int row);
  QString FullPath(int row) const;

  QFileSystemModel folders_;
  QString folder_;
  bool followFolder_ = false;  // the tree keeps the current folder in sight
};

}  // namespace tellix::rimtrace
