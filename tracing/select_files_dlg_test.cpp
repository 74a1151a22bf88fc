/*
 * Runs the real dialog on a small temporary folder tree and works it as a user would, with keys,
 * button clicks and mouse events sent to its widgets. The fixture makes the folders and files,
 * shows the dialog and sets the root of the tree as its current folder before each test. The
 * results are read back from the label, the entry, the tree and the list of chosen files.
 */
#include "tracing/select_files_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QDir>
#include <QFileSystemModel>
#include <QTest>

#include "test_support/temp_folder.h"

namespace tellix::rimtrace {
namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) {
  return QString::fromStdString(path.string());
}

class FileDialog : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "leaves" / "oak");
    for (const char* name : {"a.bmp", "b.bmp"}) std::ofstream(root_ / "leaves" / name) << "x";
    // The dialog is shown so that its widgets can take the focus and be laid out for the clicks,
    // and so that a test can notice it closing.
    dialog_.show();
    dialog_.SetFolder(Text(root_));
  }

  void Type(const QString& text) {
    dialog_.edFolder->setFocus();
    dialog_.edFolder->setText(text);
    QTest::keyClick(dialog_.edFolder, Qt::Key_Return);
  }

  TempFolder folder_;
  // `root_` is initialized from `folder_` and must be declared after it. The canonical form has
  // symbolic links resolved. Members are destroyed in reverse order, so the dialog goes before the
  // folder it shows.
  const fs::path root_ = fs::canonical(folder_.path());
  TdlgSelectFiles dialog_;
};

// Enter in the entry goes to the folder typed, and never closes the dialog,
// also when OK is the default button and enabled.
TEST_F(FileDialog, AFolderTypedInTheEntryBecomesCurrent) {
  // The cases build on each other: each starts in the folder the one before left current. So
  // "a.bmp" is typed while "leaves" is current and names an existing file, and ".." then leads
  // back to the root.
  const struct {
    const char* typed;
    bool found;
    fs::path current;
  } cases[] = {
      {"leaves", true, root_ / "leaves"},  // from the current folder
      {"oak/..", true, root_ / "leaves"},
      {"no such folder", false, root_ / "leaves"},
      {"a.bmp", false, root_ / "leaves"},  // a file is no folder
      {"..", true, root_},
      {"~", true, fs::path(QDir::homePath().toStdString())},
  };
  dialog_.SetFolder(Text(root_ / "leaves"));
  dialog_.IncAllBtn->click();
  ASSERT_TRUE(dialog_.OKBtn->isEnabled());
  dialog_.SetFolder(Text(root_));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog_.lbDir->text(), Text(c.current));
    // A folder found shows as the entry's text; one not found stays typed.
    EXPECT_EQ(dialog_.edFolder->text(), c.found ? Text(c.current) : QString::fromLatin1(c.typed));
    EXPECT_TRUE(dialog_.isVisible());
    // 0 is the result of a dialog not yet accepted, so an Enter that reached OK would show here as
    // 1.
    EXPECT_EQ(dialog_.result(), 0);
  }
  // The two files chosen in "leaves" are still there after all the changes of folder.
  EXPECT_EQ(dialog_.chosenFiles().size(), 2);
}

TEST_F(FileDialog, TheTreeOpensDownToTheCurrentFolder) {
  TdlgSelectFiles fresh;
  const auto* folders = static_cast<const QFileSystemModel*>(fresh.DirList->model());
  EXPECT_EQ(folders->filePath(fresh.DirList->currentIndex()), QDir::currentPath());
  EXPECT_EQ(fresh.edFolder->text(), QDir::toNativeSeparators(QDir::currentPath()));

  dialog_.SetFolder(Text(root_ / "leaves" / "oak"));
  const QModelIndex current = dialog_.DirList->currentIndex();
  ASSERT_EQ(folders->filePath(current), Text(root_ / "leaves" / "oak"));
  int opened = 0;
  for (QModelIndex above = current.parent(); above.isValid(); above = above.parent(), ++opened)
    EXPECT_TRUE(dialog_.DirList->isExpanded(above)) << folders->filePath(above).toStdString();
  // Guards the loop above against passing without a single check: "leaves", the temporary root and
  // at least one folder above it must have been visited.
  EXPECT_GE(opened, 3);
}

TEST_F(FileDialog, ADoubleClickOnAFileChoosesIt) {
  dialog_.SetFolder(Text(root_ / "leaves"));
  ASSERT_EQ(dialog_.SrcList->count(), 2);
  QListWidget* files = dialog_.SrcList;
  // A double click comes after the press and release of its first click.
  const QPoint second = files->visualItemRect(files->item(1)).center();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, second);
  // One entry is expected: the single click selects the file, and the double click alone adds it.
  EXPECT_EQ(dialog_.chosenFiles(), QStringList({Text(root_ / "leaves" / "b.bmp")}));
  EXPECT_EQ(files->currentRow(), 1);
  EXPECT_TRUE(dialog_.OKBtn->isEnabled());
}

}  // namespace
}  // namespace tellix::rimtrace
