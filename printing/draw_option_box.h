// Pagette's option window, "Draw Option Box": what the pages show and how,
// on four tabs (Layout, Contour, Page, Font). The settings live in its
// controls; the main window copies them at every full redraw, except the two
// label fonts, which every drawing reads afresh. Closing the window only
// hides it.
#pragma once

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>

#include "printing/draw_settings.h"
#include "printing/page_drawing.h"
#include "printing/page_geometry.h"

namespace tellix::pagette {

class TDrawOptionBox : public QWidget {
 public:
  explicit TDrawOptionBox(QWidget* mainForm);

  // What a full redraw copies, and the fonts as chosen now.
  DrawSettings Settings() const;
  MarginPercents Margins() const;
  LabelFonts Fonts() const { return {FontDialog1, FontDialog2}; }

  // Tells the main window when the window is shown or closed.
  void SetShowHandlers(std::function<void()> shown, std::function<void()> closed);

  // Places the window beside the main window, its top level with the main
  // window's top and its left edge at the main window's right edge, and
  // shows it.
  void DrawOptionBoxCreate();
  // The same placing alone, for when the main window has moved into its
  // frame on the screen.
  void PlaceBeside();

  void MinusCButtonClick();
  void MeanCButtonClick();
  void PlusCButtonClick();
  void btFontPrinNumClick();
  void btFontContourExplanationClick();

  QTabWidget* PageControl1;
  // Layout
  QSpinBox* sePrinNumPerPage;
  QGroupBox* rgArrange;
  QRadioButton* rbRow;
  QRadioButton* rbColumn;
  QCheckBox* cbOverlapped;
  QCheckBox* cbMinus;
  QCheckBox* cbMean;
  QCheckBox* cbPlus;
  // Contour
  QSpinBox* seOverlappedMinus;
  QSpinBox* seOverlappedMean;
  QSpinBox* seOverlappedPlus;
  QSpinBox* seOther;
  QComboBox* cobMinus;
  QComboBox* cobMean;
  QComboBox* cobPlus;
  QPushButton* MinusCButton;
  QPushButton* MeanCButton;
  QPushButton* PlusCButton;
  // Page
  QSpinBox* seTop;
  QSpinBox* seLeft;
  QSpinBox* seRight;
  QSpinBox* seBottom;
  // Font
  QPushButton* btFontPrinNum;
  QPushButton* btFontContourExplanation;
  // The fonts the two font dialogs keep.
  QFont FontDialog1;  // "Prin Number"
  QFont FontDialog2;  // "Contour Explanation"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateLayoutTab();
  void CreateContourTab();
  void CreatePageTab();
  void CreateFontTab();
  void ChooseColour(QPushButton* button);

  QWidget* mainForm_;
  std::function<void()> shown_;
  std::function<void()> closed_;
};

// The caption colour of a "C" button: the colour of its contour.
QColor CaptionColour(const QPushButton& button);

}  // namespace tellix::pagette
