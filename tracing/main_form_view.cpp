// The batch of images and the views: choosing files, the counters of the
// "Files" tab, the two image controls and their zoom.
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "tracing/image_file_types.h"
#include "tracing/main_form.h"
#include "tracing/select_files_dlg.h"
#include "tracing/selection_box.h"
#include "tracing/zoom.h"
#include "ui/file_drop.h"
#include "ui/modal_dialog.h"

namespace tellix::rimtrace {
namespace {

// A picture read anew from its file, never from a cache that may hold an
// earlier file of the same name.
QPixmap FreshPicture(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  return QPixmap::fromImage(reader.read());
}

// `tip` shows the whole of what a narrow column elides.
QTableWidgetItem* Cell(const QString& text, const QString& tip = {}) {
  auto* cell = new QTableWidgetItem(text);
  cell->setToolTip(tip);
  return cell;
}

// The files a dropped path brings, as full paths: an image itself, a folder
// the images the selection dialog lists in it under its first filter.
// Nothing for anything else.
QStringList DroppedImages(const QString& path) {
  const QFileInfo dropped(path);
  if (!dropped.isDir())
    return IsImageFile(path.toStdString())
               ? QStringList{QDir::toNativeSeparators(dropped.absoluteFilePath())}
               : QStringList();
  const QDir folder(dropped.absoluteFilePath());
  QStringList images;
  for (const QString& name : FolderFiles(folder.path(), kImageFileTypes.front().patterns))
    images << QDir::toNativeSeparators(folder.filePath(name));
  return images;
}

}  // namespace

void TMainForm::SelectImageFiles1Click() {
  dlgSelectFiles_->ClearChosen();
  if (RunModal(*dlgSelectFiles_) != QDialog::Accepted) return;
  AddFiles(dlgSelectFiles_->chosenFiles());
}

void TMainForm::AcceptDroppedImages() {
  AcceptFileDrops(
      *this, [](const QString& path) { return !DroppedImages(path).isEmpty(); },
      [this](const QStringList& paths) {
        QStringList images;
        for (const QString& path : paths) images << DroppedImages(path);
        AddFiles(images);
      });
}

void TMainForm::AddFiles(const QStringList& paths) {
  const int chosen = static_cast<int>(paths.size());
  if (sgFiles->rowCount() < total_ + chosen) sgFiles->setRowCount(total_ + chosen);
  for (int i = 1; i <= chosen; ++i) {
    const QFileInfo file(paths[i - 1]);
    const int row = total_ + i - 1;  // grid row total + i, below the headings
    sgFiles->setItem(row, 0, Cell(QString::number(total_ + i)));
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    sgFiles->setItem(row, 1, Cell(file.fileName(), path));
    sgFiles->setItem(row, 2, Cell(QDir::toNativeSeparators(file.absolutePath()), path));
  }
  total_ += chosen;
  ShowCounters();
  pcControl->setCurrentWidget(TabSheet1);
  btLoadImage->setFocus();
}

void TMainForm::ShowCounters() {
  lbTotal->setText(QString::number(total_));
  lbProcessed->setText(QString::number(processed_));
  lbRemain->setText(QString::number(total_ - processed_ - skipped_));
  ggProgress->setValue(total_ == 0 ? 0
                                   : static_cast<int>(std::nearbyint(100.0 * processed_ / total_)));
}

void TMainForm::ReloadImages() {
  Image1->setPixmap(FreshPicture(files_.work1Bmp()));
  Image2->setPixmap(FreshPicture(files_.work2Bmp()));
  SizeImages();
}

void TMainForm::SizeImages() {
  QSize extent;
  for (QLabel* image : {Image1, Image2}) {
    const QPixmap picture = image->pixmap();
    image->resize(ZoomedSize(picture.size(), zoom_));
    extent = extent.expandedTo(image->size());
  }
  ScrollBox->widget()->resize(extent);
  if (PaintBox->active()) PaintBox->Resize(Image1->size());
}

void TMainForm::btEnlargeClick() {
  SetZoom(zoom_ * kZoomInFactor);
}

void TMainForm::btNormalClick() {
  SetZoom(1.0);
}

void TMainForm::btReduceClick() {
  SetZoom(zoom_ * kZoomOutFactor);
}

void TMainForm::SetZoom(double factor) {
  zoom_ = factor;
  SizeImages();
  statusPanels[2]->setText(ZoomText(zoom_));
}

}  // namespace tellix::rimtrace
