// The result window: one PCA result file on six tabs (analysis information,
// means, standard deviations, the covariance or correlation matrix,
// eigenvalues with their proportions, eigenvectors), and the report made
// from what it shows. Its close box only hides it.
#pragma once

#include <functional>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include "pca/pca_report.h"
#include "pca/result_display.h"

namespace tellix::tavoro {

class TTavoroInfForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTavoroInfForm(QWidget* parent = nullptr);

  // Reads the result file at `path` into every tab. False, after an error
  // box naming the file and what is wrong with it, when the file could not
  // be read whole; the tabs then show what was read.
  bool LoadResult(const QString& path);

  const ResultDisplay& display() const { return display_; }

  // Asks which blocks to report and where, writes the report and hands its
  // path to `reportWritten` (the viewer start). The main window's report
  // command runs it too.
  void btReportClick();
  std::function<void(const QString& reportPath)> reportWritten;

  QTabWidget* PageControl1;
  QWidget* tsInfo;
  QWidget* tsMean;
  QWidget* tsStd;
  QWidget* tsMatrix;
  QWidget* tsEigenValue;
  QWidget* tsEigenVector;
  QLabel* lbResultFile;
  QLabel* lbNefFile;
  QLabel* lbTitle;
  QLabel* lbDateTime;
  QLabel* lbMethod;
  QLabel* lbNumData;
  QLabel* lbNumHarm;
  QLabel* lbNumAnalHarm;
  QLabel* lbConstCoef;
  QLabel* lbNumPrinComp;
  QLabel* lbNumEffComp;
  QTableWidget* sgMean;
  QTableWidget* sgStd;
  QTableWidget* sgMatrix;
  QTableWidget* sgEigenValue;
  QTableWidget* sgEigenVector;
  QLabel* lbTotalVariance;
  QPushButton* btReport;

 private:
  void CreateInfoTab();
  void LayOut(QFrame& totalPanel);
  void ShowDisplay();

  ResultDisplay display_;
  ReportChoices reportChoices_;
};

}  // namespace tellix::tavoro
