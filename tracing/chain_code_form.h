// The chain code window: the objects of the image being traced, one row
// each, with the scale row, the data name and the area of one pixel. The
// window keeps the grid, the scale row and the scale size S consistent: the
// scale row is "[SCALE]" without a number, the other rows are numbered 1,
// 2, ... around it, and the area per pixel follows the scale row and S.
// Every grid access is bounded by the rows the grid has.
#pragma once

#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

#include "formats/chain_record.h"
#include "tracing/image_objects.h"
#include "tracing/image_steps.h"

namespace tellix::rimtrace {

class TfmChainCode : public QWidget {
  Q_OBJECT

 public:
  // A tool window over `owner`, 400 pixels below and 200 right of its
  // top-left corner; hidden.
  explicit TfmChainCode(QWidget* owner);

  QLabel* lbDataName;
  QLineEdit* edDataName;
  QLabel* lbScaleNo;
  QSpinBox* seScaleNo;
  QLabel* lbAreaPixels;
  QLineEdit* edAreaPixels;
  QTableWidget* sgCCData;

  // Grid columns.
  enum Column {
    kRowColumn,
    kNameColumn,
    kNumberColumn,
    kSxColumn,
    kSyColumn,
    kAreaColumn,
    kChainColumn
  };

  int objectCount() const { return sgCCData->rowCount(); }
  // The scale's row, 1 ... N, or 0 for none.
  int scaleRow() const { return scaleRow_; }

  // Labeling: the objects in table order with the scale at `scaleRow` (0
  // for none; `scaleIncluded` says whether the image should have one).
  void ShowObjects(const std::vector<ObjectRecord>& objects, bool scaleIncluded, int scaleRow);
  // Chain Coding: the start of each object's chain in its row.
  void ShowChains(const std::vector<Chain>& chains);

  // The scale size S in square millimetres changed.
  void SetScaleArea(double scaleArea);
  // "Scale Included" turned on (the scale becomes row 1) or off.
  void IncludeScale();
  void ExcludeScale();
  // Moves the scale to `row` as the scale number's arrows would.
  void SetScaleNumber(int row);

  // The records Save to File writes: every row but the scale's, with
  // `chains` in row order.
  std::vector<ChainRecord> Records(const std::vector<Chain>& chains) const;

 private:
  void seScaleNoChange(int value);
  void edDataNameChange(const QString& text);

  QString Cell(int row, Column column) const;
  void SetCell(int row, Column column, const QString& text);
  bool ValidRow(int row) const { return row >= 1 && row <= objectCount(); }
  void MoveScaleTo(int row);
  void Renumber();
  void ShowAreaPerPixel();
  void SetScaleSpin(int minimum, int maximum, int value, bool enabled);

  bool scaleIncluded_ = true;
  int scaleRow_ = 0;  // 1 ... N, 0 for none
  double scaleArea_ = 0;
};

}  // namespace tellix::rimtrace
