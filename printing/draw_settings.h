// What the page drawing takes from the option window at a full redraw, and
// keeps unchanged for page redraws and printing until the next one.
#pragma once

#include <array>

#include <QColor>

namespace tellix {

enum class Arrangement { Row, Column };  // each PC is a row, or a column

// The three contours of a PC, in the order they are read and drawn.
enum class ContourKind { Minus, Mean, Plus };
inline constexpr std::array<ContourKind, 3> kContourKinds = {ContourKind::Minus, ContourKind::Mean,
                                                             ContourKind::Plus};
inline constexpr int kLineStyleCount = 5;  // Solid, Dash, Dot, Dash Dot, Dash Dot Dot
inline constexpr int kDefaultLineWidth = 2;
inline constexpr int kDefaultPerPage = 5;

// How one kind is drawn in the overlapped cell.
struct OverlappedStyle {
  int lineStyle = 0;  // 0 ... kLineStyleCount - 1
  QColor color = Qt::black;
  int width = kDefaultLineWidth;
};

struct DrawSettings {
  Arrangement arrangement = Arrangement::Row;
  bool overlapped = true;                          // the overlapped cell is shown
  std::array<bool, 3> alone = {true, true, true};  // each kind shown in a cell of its own
  std::array<OverlappedStyle, 3> styles = {};      // by ContourKind
  int otherWidth = kDefaultLineWidth;              // width of the contours drawn alone
  int perPage = kDefaultPerPage;

  // How many cells each PC takes: the overlapped one and those drawn alone.
  int KindCount() const {
    return (overlapped ? 1 : 0) + (alone[0] ? 1 : 0) + (alone[1] ? 1 : 0) + (alone[2] ? 1 : 0);
  }
  bool Shows(ContourKind kind) const { return alone[static_cast<int>(kind)]; }
  const OverlappedStyle& Style(ContourKind kind) const { return styles[static_cast<int>(kind)]; }
};

}  // namespace tellix
