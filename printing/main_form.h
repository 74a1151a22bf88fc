// Pagette's main window: opens one .pcc file, shows its pages as a preview
// one at a time, pages through them, prints them and saves them as PDF, SVG
// or PNG. Its option window (TDrawOptionBox) holds what the pages show; a
// full redraw copies those settings and the page geometry, page redraws and
// printing reuse them.
#pragma once

#include <memory>
#include <optional>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "printing/draw_option_box.h"
#include "printing/page_drawing.h"
#include "printing/pcc_reader.h"

namespace tellix::pagette {

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Shows the window and its option window beside it, then opens the file
  // named by the first of `arguments` (the program's arguments without its
  // own name), if any. Called once, so that restoring a minimised window
  // does not open the file again.
  void Start(const QStringList& arguments);

  // btFileOpenClick serves three commands, told apart here by the caller.
  enum class OpenCommand { Open, FullRedraw, PageRedraw };
  void btFileOpenClick(OpenCommand command);
  // Opens `path` as Open opens a chosen file, closing an open one first: a
  // .pcc file dropped on the window.
  void OpenDropped(const QString& path);
  void btFileCloseClick();
  void btSaveAsClick();
  void btPrintSetupClick();
  void btPrintClick();
  void btNextPageClick();
  void btPreviousPageClick();
  void cobPageNumChange(int index);
  void miViewDrawOptionBoxClick();
  void miAboutAboutPagetteClick();
  // The zoom list's pick; Ctrl with the mouse wheel over the preview steps it.
  void cobZoomChange(int index);
  void ExitClick();
  void EnableControls();

  // The printer the pages are laid out for and printed on; a PDF printer on
  // A4 when none is installed.
  QPrinter& printer() { return *printer_; }
  bool fileLoaded() const { return fileLoaded_; }
  int currentPage() const { return currentPage_; }
  int pageCount() const { return pageCount_; }
  // The preview as last drawn.
  const QImage& previewImage() const { return preview_; }

  TDrawOptionBox* DrawOptionBox;
  QToolButton* btFileOpen;
  QToolButton* btFileClose;
  QToolButton* btSaveAs;
  QToolButton* btPrint;
  QToolButton* btPrintSetup;
  QToolButton* btDrawOptionBox;
  QToolButton* btRedraw;
  QFrame* Panel1;
  QLabel* lbPrinNum;
  QLabel* lbFileName;
  QComboBox* cobPageNum;
  QComboBox* cobZoom;
  QToolButton* btPreviousPage;
  QToolButton* btNextPage;
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QStatusBar* StatusBar;
  QLabel* StatusPanel0;
  QLabel* StatusPanel1;  // the path of the open file
  QAction* miFilesOpen;
  QAction* miFilesClose;
  QAction* miFilesSaveAs;
  QAction* miFilesPrintSetup;
  QAction* miFilesPrint;
  QAction* miFilesExit;
  QAction* miDrawRedraw;
  QAction* miDrawNextPage;
  QAction* miDrawPreviousPage;
  QAction* miDrawSetupDrawOption;
  QAction* miViewDrawOptionBox;
  QAction* miAboutAboutPagette;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolBar(QWidget* client);
  void CreatePageBar(QWidget* client);
  bool OpenStep(const QString& path);
  void FullRedraw();
  void PageRedraw();
  void UpdatePageControls();
  void SetNextEnabled(bool enabled);
  void SetPreviousEnabled(bool enabled);
  void ShowDrawOptionBox();
  void ReportUnread(int component);
  void SaveAs(const QString& path);

  std::unique_ptr<QPrinter> printer_;
  std::optional<PccFile> file_;
  bool fileLoaded_ = false;
  int currentPage_ = 1;
  int pageCount_ = 0;
  // Captured at the last full redraw.
  DrawSettings settings_;
  PageGeometry geometry_;
  int PH_ = 0;
  int PW_ = 0;
  QImage preview_;
  // A fit zoom redraws once the window has stopped changing its size.
  QTimer* refit_;
};

}  // namespace tellix::pagette
