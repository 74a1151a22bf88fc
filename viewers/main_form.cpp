#include "viewers/main_form.h"

#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "formats/message_captions.h"
#include "ui/app_dialogs.h"
#include "ui/file_drop.h"
#include "ui/file_names.h"
#include "ui/modal_dialog.h"
#include "ui/standard_keys.h"
#include "ui/suite_identity.h"
#include "ui/tick_count.h"
#include "ui/window_layout.h"
#include "viewers/outline_plot.h"
#include "viewers/speed_dialog.h"
#include "viewers/viewer_font.h"

namespace tellix {
namespace {

constexpr const char* kAboutPrefix = "About ";
constexpr const char* kNameLabel = "Name:";
constexpr const char* kSampleNoLabel = "Sample No.";

constexpr int kPanelWidth = 410;
constexpr int kPanelHeight = 450;
constexpr int kBarHeight = 41;

const QColor kWhitePen(255, 255, 255);
const QColor kRedPen(255, 0, 0);

QString CannotOpenText(const QString& fileName) {
  return QStringLiteral("Can't open ") + fileName + QStringLiteral("!");
}

QPen Pen(const QColor& color) {
  return QPen(color, 1, Qt::SolidLine);
}

// Labels size themselves to their text, as the bar's labels do.
void SetLabel(QLabel* label, const QString& text) {
  // The bar's labels are in no layout, so without adjustSize a longer text would be cut off at the
  // old size.
  label->setText(text);
  label->adjustSize();
}

// A line from `from` to `to`, both ends included; a single pixel when they
// are the same, as for an outline with no extent.
void DrawSegment(QPainter& painter, QPoint from, QPoint to) {
  if (from == to)
    painter.drawPoint(from);
  else
    painter.drawLine(from, to);
}

}  // namespace

TMainForm1::TMainForm1(std::unique_ptr<ViewerProgram> program, QWidget* parent)
    : QMainWindow(parent), program_(std::move(program)), tickClock_(TickCount) {
  const ViewerNames names = program_->names();
  setWindowTitle(QString::fromStdString(kSuiteCaptionPrefix) +
                 QString::fromLatin1(names.programName));
  setFont(ViewerFont());
  OpenDialog1.filter = QString::fromLatin1(names.fileFilter);
  OpenDialog1.mustExist = true;

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pb1 = Named(new PaintBox(client), "pb1");
  pb1->resize(kPanelWidth, kPanelHeight);
  pb1->SetRedraw([this] { RedrawOutline(); });
  layout->addWidget(pb1, 1);
  Panel1 = Named(new QFrame(client), "Panel1");
  layout->addWidget(Panel1);
  // The design size is where the window starts and the least it shows.
  client->setMinimumSize(kPanelWidth, kPanelHeight + kBarHeight);
  setCentralWidget(client);
  CreateMenus();
  CreateBar();
  ResetPanel();
  // The open dialog takes any file as well as the program's own.
  AcceptFileDrops(
      *this, [](const QString&) { return true; },
      [this](const QStringList& paths) { OpenFile(paths.first()); });

  resize(kPanelWidth, kPanelHeight + kBarHeight + menuBar()->sizeHint().height());
  CentreOnScreen(*this);
}

void TMainForm1::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  Open1 = Named(file->addAction(QStringLiteral("&Open"), this, &TMainForm1::Open1Click), "Open1");
  Close1 =
      Named(file->addAction(QStringLiteral("&Close"), this, &TMainForm1::Close1Click), "Close1");
  file->addSeparator();
  Exit1 = Named(file->addAction(QStringLiteral("E&xit"), this, &TMainForm1::Exit1Click), "Exit1");
  AddStandardKey(Open1, UsualCommand::Open);
  AddStandardKey(Exit1, UsualCommand::Quit);
  QMenu* config = menuBar()->addMenu(QStringLiteral("&Config"));
  Speed1 =
      Named(config->addAction(QStringLiteral("&Speed"), this, &TMainForm1::Speed1Click), "Speed1");
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  About2 =
      Named(help->addAction(QStringLiteral("&About"), this, &TMainForm1::About2Click), "About2");
}

void TMainForm1::CreateBar() {
  Panel1->setFixedHeight(kBarHeight);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  btnBack =
      Placed(new QPushButton(QStringLiteral("Back"), Panel1), "btnBack", QRect(13, 6, 57, 25));
  connect(btnBack, &QPushButton::clicked, this, &TMainForm1::btnBackClick);
  btnNext =
      Placed(new QPushButton(QStringLiteral("Next"), Panel1), "btnNext", QRect(76, 6, 56, 25));
  connect(btnNext, &QPushButton::clicked, this, &TMainForm1::btnNextClick);
  lbSampleNo = Named(new QLabel(Panel1), "lbSampleNo");
  lbSampleNo->move(138, 6);
  lbSampleName = Named(new QLabel(Panel1), "lbSampleName");
  lbSampleName->move(138, 16);
}

void TMainForm1::Open1Click() {
  const std::optional<QString> fileName = AppDialogs().OpenFileName(this, OpenDialog1);
  if (fileName) OpenFile(*fileName);
}

void TMainForm1::OpenFile(const QString& fileName) {
  auto file = std::make_unique<DataFile>(fileName, LocalPath(fileName).string());
  if (!file->stream.is_open()) {
    ShowCannotOpen(fileName);
    return;
  }
  Close1Click();
  dataFile_ = std::move(file);
  program_->ReadHeader(dataFile_->reader);
  if (dataFile_->reader.failed()) CloseUnreadable();  // a folder, say
}

void TMainForm1::ShowCannotOpen(const QString& fileName) {
  AppDialogs().ShowMessage(this, CannotOpenText(fileName), QString::fromLatin1(kFileErrorCaption),
                           MessageIcon::Error);
}

// The open file fails to read: the message, and the frame holds no file, as
// before Open.
void TMainForm1::CloseUnreadable() {
  // The message comes first, since the name belongs to dataFile_, which closing destroys.
  ShowCannotOpen(dataFile_->name);
  Close1Click();
}

void TMainForm1::Close1Click() {
  // Makes the call harmless with no file open, as on the first Open.
  if (!dataFile_) return;
  dataFile_.reset();
  ResetPanel();
  sampleNo_ = 0;
  // Swapping with an empty vector also releases the memory, which clear() would keep.
  std::vector<std::int64_t>().swap(recordStarts_);
}

void TMainForm1::Exit1Click() {
  close();
}

// Notes where the next record starts before it is read, and raises the number first because
// ShowRecord puts it on the label. If nothing is read, ShowRecord takes both back.
void TMainForm1::btnNextClick() {
  if (!dataFile_) return;
  recordStarts_.push_back(dataFile_->reader.Offset());
  ++sampleNo_;
  ShowRecord();
}

// The last entry is the start of the current record, so the one before it is the target. With
// starts 0, 40, 90 and sample 3 shown, it seeks to 40, drops 90 and shows sample 2. A failed seek
// changes neither the list nor the number.
void TMainForm1::btnBackClick() {
  if (!dataFile_ || recordStarts_.size() < 2) return;
  if (!dataFile_->reader.Seek(recordStarts_[recordStarts_.size() - 2])) return;
  recordStarts_.pop_back();
  --sampleNo_;
  ShowRecord();
}

void TMainForm1::Speed1Click() {
  TSpeedDlg1 dialog(this);
  dialog.tbSpeed->setValue(speed_);
  if (RunModal(dialog) == QDialog::Accepted) speed_ = dialog.tbSpeed->value();
}

void TMainForm1::About2Click() {
  AppDialogs().ShowMessage(
      this, QString::fromStdString(kSuiteVersionText),
      QString::fromLatin1(kAboutPrefix) + QString::fromLatin1(program_->names().programName),
      MessageIcon::None);
}

void TMainForm1::ShowRecord() {
  if (!dataFile_) return;
  const ViewerRecord record = program_->ReadRecord(dataFile_->reader);
  // Checked before the outcome, because a failed read can also come back as NotRead. Closing has
  // already cleared the starts and the number, so DropRecordStart must not run after it.
  if (dataFile_->reader.failed()) return CloseUnreadable();
  switch (record.outcome) {
    case ViewerRecord::Outcome::NotRead:
      ShowMessage(record.message);
      // Takes back the entry for a record that was not there, so the number matches the sample
      // still on the panel and Back goes to the one before it.
      DropRecordStart();
      return;
    case ViewerRecord::Outcome::Refused:
      // A refused record keeps its number and start, so Back and Next count it like the others.
      // The panel keeps its earlier drawing.
      ShowSample(record.name);
      ShowMessage(record.message);
      return;
    case ViewerRecord::Outcome::Shown:
      ShowSample(record.name, record.note);
      PlotOutline(record.points);
      return;
  }
}

// The outline at once, white (red at the highest speed), then traced again in
// red with a pause after every (11 - speed)th segment. Each step is painted on
// the screen as it is drawn, although no events are handled until the end.
void TMainForm1::PlotOutline(std::span<const OutlinePoint> points) {
  shownPoints_.emplace(points.begin(), points.end());
  const std::vector<QPoint> pixels = DrawOutline(speed_ > kHighestSpeed ? kWhitePen : kRedPen);
  pb1->RepaintNow();
  if (speed_ <= kHighestSpeed) return;

  const std::size_t pauseEvery = static_cast<std::size_t>(kLowestSpeed + 1 - speed_);
  auto trace = [&](QPoint from, QPoint to) {
    QPainter painter(&pb1->picture());
    painter.setPen(Pen(kRedPen));
    DrawSegment(painter, from, to);
    painter.end();
    // Only the new segment: a whole-panel repaint per step would slow long chains.
    pb1->repaint(QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
  };
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    trace(pixels[i - 1], pixels[i]);
    if (i % pauseEvery == 0) WaitTick();
  }
  trace(pixels.back(), pixels.front());
}

// The shown outline on a black panel in one colour, at the panel's width;
// returns its pixels.
std::vector<QPoint> TMainForm1::DrawOutline(const QColor& color) {
  pb1->Fill(Qt::black);
  const std::vector<QPoint> pixels = PlotPixels(*shownPoints_, pb1->width());
  QPainter painter(&pb1->picture());
  painter.setPen(Pen(color));
  for (std::size_t i = 1; i < pixels.size(); ++i) DrawSegment(painter, pixels[i - 1], pixels[i]);
  DrawSegment(painter, pixels.back(), pixels.front());
  return pixels;
}

// A panel that changes size shows the outline as the trace left it, scaled
// to the new width.
void TMainForm1::RedrawOutline() {
  if (shownPoints_) DrawOutline(kRedPen);
}

void TMainForm1::WaitTick() {
  WaitForNextTick(tickClock_);
}

// Undoes one step of Next. The number drops even if the list is empty, so call it only after a
// step was counted.
void TMainForm1::DropRecordStart() {
  if (!recordStarts_.empty()) recordStarts_.pop_back();
  --sampleNo_;
}

void TMainForm1::ShowSample(const std::string& name, const AmbiguousOrientationNote& note) {
  SetLabel(lbSampleName,
           QString::fromLatin1(kNameLabel) + QLatin1Char(' ') + QString::fromStdString(name));
  // The mark of an ambiguous orientation goes on the short line.
  QString number = QString::fromLatin1(kSampleNoLabel) + QString::number(sampleNo_);
  if (!note.mark.empty()) number += QStringLiteral("   ") + QString::fromStdString(note.mark);
  SetLabel(lbSampleNo, number);
  // Set for every sample, so an empty detail removes the tool tip of an earlier one.
  lbSampleNo->setToolTip(QString::fromStdString(note.detail));
}

void TMainForm1::ShowMessage(const ViewerMessage& message) {
  AppDialogs().ShowMessage(this, QString::fromLatin1(message.text),
                           QString::fromLatin1(message.caption),
                           message.errorIcon ? MessageIcon::Error : MessageIcon::None);
}

// The panel and labels with no record shown; the panel in the window's
// button-face colour.
void TMainForm1::ResetPanel() {
  shownPoints_.reset();
  pb1->Fill(palette().color(QPalette::Window));
  SetLabel(lbSampleName, QString::fromLatin1(kNameLabel));
  SetLabel(lbSampleNo, QString::fromLatin1(kSampleNoLabel));
  lbSampleNo->setToolTip({});
}

}  // namespace tellix
