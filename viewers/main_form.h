// The viewer frame shared by Orbisk and Stepplo: one window that opens one
// data file, steps through its records with Next and Back, and draws the
// current record's outline on a black panel, first in white at once and then
// traced again in red at the chosen speed. What differs between the two
// programs comes from their ViewerProgram.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "formats/textio/text_reader.h"
#include "ui/dialogs.h"
#include "ui/paint_box.h"
#include "viewers/tick_wait.h"
#include "viewers/viewer_program.h"

namespace tellix {

class TMainForm1 : public QMainWindow {
 public:
  explicit TMainForm1(std::unique_ptr<ViewerProgram> program, QWidget* parent = nullptr);

  void Open1Click();
  // Opens `fileName` as the open dialog does when it is chosen there: the
  // file named on the program's command line, or dropped on the window.
  void OpenFile(const QString& fileName);
  void Close1Click();
  void Exit1Click();
  void btnNextClick();
  void btnBackClick();
  void Speed1Click();
  void About2Click();

  // For tests: the clock WaitTick reads (TickCount unless replaced).
  void SetTickClock(TickClock clock) { tickClock_ = std::move(clock); }

  PaintBox* pb1;
  QFrame* Panel1;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QLabel* lbSampleNo;
  QLabel* lbSampleName;
  QAction* Open1;
  QAction* Close1;
  QAction* Exit1;
  QAction* Speed1;
  QAction* About2;
  FileDialogOptions OpenDialog1;  // the settings of the open dialog

 private:
  struct DataFile {
    DataFile(const QString& fileName, const std::string& path)
        : name(fileName), stream(path, std::ios::binary), reader(stream) {}
    QString name;  // as the open dialog gave it, for the messages
    std::ifstream stream;
    TextReader reader;
  };

  void CreateMenus();
  void CreateBar();
  void ShowRecord();
  void PlotOutline(std::span<const OutlinePoint> points);
  std::vector<QPoint> DrawOutline(const QColor& color);
  void RedrawOutline();
  void WaitTick();
  void DropRecordStart();
  void ShowSample(const std::string& name, const AmbiguousOrientationNote& note = {});
  void ShowMessage(const ViewerMessage& message);
  void ShowCannotOpen(const QString& fileName);
  void CloseUnreadable();
  void ResetPanel();

  std::unique_ptr<ViewerProgram> program_;
  std::unique_ptr<DataFile> dataFile_;
  std::vector<std::int64_t> recordStarts_;                // where each record shown so far begins
  std::optional<std::vector<OutlinePoint>> shownPoints_;  // the outline on the panel
  std::int32_t sampleNo_ = 0;
  int speed_ = 1;
  TickClock tickClock_;
};

}  // namespace tellix
