// For tests: the captions of a window that its controls cut, measured with
// each control's own font against the room its style leaves for the text,
// on every page of its page controls.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include "ui/bit_button.h"

namespace tellix {

// "name: caption" of each shown label and button of `window` whose caption
// is wider than the control leaves it; empty when all show whole.
inline QStringList CutCaptionsInSight(const QWidget& window) {
  QStringList cut;
  auto check = [&](const QWidget& control, const QString& text, int room, const QFont& font) {
    if (text.isEmpty() || !control.isVisibleTo(&window)) return;
    QString shown = text;
    shown.remove('&');
    if (QFontMetrics(font).horizontalAdvance(shown) > room)
      cut << control.objectName() + ": " + shown;
  };
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (!label->wordWrap() && label->textFormat() != Qt::RichText && label->pixmap().isNull())
      check(*label, label->text(), label->contentsRect().width(), label->font());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // A bit button draws its caption under the glyph, in a place of its own.
    if (const auto* bit = dynamic_cast<const BitButton*>(button)) {
      check(*bit, bit->text(), bit->captionRect().width(), bit->captionFont());
      continue;
    }
    int indicator = 0;
    if (qobject_cast<const QCheckBox*>(button))
      indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    else if (qobject_cast<const QRadioButton*>(button))
      indicator = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 4;
    else if (!button->icon().isNull())
      indicator = button->iconSize().width() + 4;
    check(*button, button->text(), button->width() - indicator, button->font());
  }
  return cut;
}

// The same over every page of the window's page controls: each is turned to
// each of its pages in turn and left at the page it showed.
inline QStringList CutCaptions(QWidget& window) {
  QStringList cut = CutCaptionsInSight(window);
  for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
    const int shown = pages->currentIndex();
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      cut << CutCaptionsInSight(window);
    }
    pages->setCurrentIndex(shown);
  }
  cut.removeDuplicates();
  return cut;
}

}  // namespace tellix
